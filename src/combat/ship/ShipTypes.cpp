/*
 * Adds the ship's component types to the given registry in one call; a new one also needs its
 * header included here.
 */
#include "combat/ship/IngameCursor.h"
#include "combat/ship/Ship.h"
#include "combat/ship/ShipController.h"
#include "combat/ship/ShipDamageSmoke.h"
#include "combat/ship/ShipHighlight.h"
#include "combat/ship/ShipSoundController.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterShipTypes(TypeRegistry& types) {
    types.Add<Ship, ShipController, IngameCursor, ShipHighlight, ShipSoundController, ShipDamageSmoke>();
}

}  // namespace Korvane
