/*
 * Adds the engine, gun, system, reactor and shield components to the type registry in one call, so
 * they register together.
 */
#include "combat/equipment/EquipmentEngine.h"
#include "combat/equipment/EquipmentGun.h"
#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterEquipmentTypes(TypeRegistry& types) {
    types.Add<EquipmentEngine, EquipmentGun, EquipmentSystem, EquipmentReactor, EquipmentShield>();
}

}  // namespace Korvane
