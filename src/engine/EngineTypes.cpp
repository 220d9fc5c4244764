#include "engine/EngineTypes.h"

namespace Engine {

// Each topic lists its own types in its folder, which keeps this file quick to compile.

void RegisterAudioTypes(TypeRegistry& types);

void RegisterEngineTypes(TypeRegistry& types) { RegisterAudioTypes(types); }

}  // namespace Engine
