/*
 * Adds VideoPlayer to the registry, the one type registered here.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

}  // namespace Engine
