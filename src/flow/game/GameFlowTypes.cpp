/*
 * Makes GameManager known to the type registry.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/game/GameManager.h"

namespace Korvane {

void RegisterGameFlowTypes(TypeRegistry& types) { types.Add<GameManager>(); }

}  // namespace Korvane
