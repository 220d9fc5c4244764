/*
 * Registers the level's cheat key component with the type registry.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/testing/GameTestHelper.h"

namespace Korvane {

void RegisterTestingTypes(TypeRegistry& types) { types.Add<GameTestHelper>(); }

}  // namespace Korvane
