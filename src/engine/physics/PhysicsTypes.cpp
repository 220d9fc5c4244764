/*
 * Registers the body and the three concrete colliders; the abstract `Collider` is left out.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) { types.Add<Body, CircleCollider, BoxCollider, PolygonCollider>(); }

}  // namespace Engine
