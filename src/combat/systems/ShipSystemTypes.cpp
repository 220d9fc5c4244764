/*
 * Registers the upgrade table asset, its controller and the component that equips a ship.
 */
#include "combat/systems/ShipSystemsController.h"
#include "combat/systems/ShipSystemsSetter.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterShipSystemTypes(TypeRegistry& types) {
    types.Add<ShipSystemsData, ShipSystemsController, ShipSystemsSetter>();
}

}  // namespace Korvane
