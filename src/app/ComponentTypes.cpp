#include "app/ComponentTypes.h"

namespace Korvane {

// Each topic lists its own types in its folder, which keeps this file quick to compile.

void RegisterCoreTypes(Engine::TypeRegistry& types);
void RegisterUiWidgetTypes(Engine::TypeRegistry& types);

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterUiWidgetTypes(types);
}

}  // namespace Korvane
