/*
 * Adds the superweapon guns to the type registry in one call. ChannelerGun and BarrageFromBaseGun
 * have no include named after them, so they come in through one of the other headers.
 */
#include "combat/superweapons/DamageBoosterGun.h"
#include "combat/superweapons/ElectroGun.h"
#include "combat/superweapons/EnergyToShieldsGun.h"
#include "combat/superweapons/ExhaustGun.h"
#include "combat/superweapons/FromBaseGun.h"
#include "combat/superweapons/MouseOverGun.h"
#include "combat/superweapons/SingleInstanceGun.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterSuperWeaponTypes(TypeRegistry& types) {
    types.Add<ChannelerGun, FromBaseGun, BarrageFromBaseGun, DamageBoosterGun, ElectroGun, EnergyToShieldsGun,
              ExhaustGun, MouseOverGun, SingleInstanceGun>();
}

}  // namespace Korvane
