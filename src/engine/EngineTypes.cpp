#include "engine/EngineTypes.h"

namespace Engine {

// Each topic lists its own types in its folder, which keeps this file quick to compile.

void RegisterAudioTypes(TypeRegistry& types);
void RegisterEffectTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterVideoTypes(TypeRegistry& types);
void RegisterTweenTypes(TypeRegistry& types);
void RegisterWidgetTypes(TypeRegistry& types);

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterEffectTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterVideoTypes(types);
    RegisterTweenTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace Engine
