/*
 * Adds Animator to the type registry, with the fields and handlers that it describes.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/tween/Animator.h"

namespace Engine {

void RegisterTweenTypes(TypeRegistry& types) { types.Add<Animator>(); }

}  // namespace Engine
