/*
 * Puts the loot classes into the type registry it is given, five in the first call and three
 * component classes in the second.
 */
#include "combat/loot/LootComponent.h"
#include "combat/loot/LootController.h"
#include "combat/loot/LootMateria.h"
#include "combat/loot/LootRepair.h"
#include "combat/loot/LootShipSystem.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterLootTypes(TypeRegistry& types) {
    types.Add<LootController, LootShipSystem, LootBoosterGuns, LootMateria, LootRepair>();
    types.Add<LootShipSystemComponent, LootMateriaComponent, LootRepairComponent>();
}

}  // namespace Korvane
