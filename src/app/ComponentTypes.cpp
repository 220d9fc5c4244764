#include "app/ComponentTypes.h"

namespace Korvane {

// Each topic lists its own types in its folder, which keeps this file quick to compile.

void RegisterGameTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Korvane
