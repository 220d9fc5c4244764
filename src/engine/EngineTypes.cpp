#include "engine/EngineTypes.h"

namespace Engine {

// Each topic lists its own types in its folder, which keeps this file quick to compile.

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Engine
