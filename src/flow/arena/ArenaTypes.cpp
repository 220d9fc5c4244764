/*
 * Makes the arena's settings and component types known to the type registry, in a single call.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/arena/ArenaDecorator.h"
#include "flow/arena/ArenaSpawner.h"
#include "flow/arena/EquipmentGenerator.h"

namespace Korvane {

void RegisterArenaTypes(TypeRegistry& types) {
    types.Add<ArenaSettings, ArenaEquipmentSettings, DecoratorSettings, ArenaSpawner, ArenaDecorator>();
}

}  // namespace Korvane
