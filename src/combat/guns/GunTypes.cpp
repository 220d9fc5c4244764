/*
 * Adds the guns, chargers, rechargers and the delayed activator to the registry in one call; the
 * bases GunBase and Charger are not listed.
 */
#include "combat/guns/Charger.h"
#include "combat/guns/DelayedGunActivator.h"
#include "combat/guns/PlayerGun.h"
#include "combat/guns/Recharger.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterGunTypes(TypeRegistry& types) {
    types.Add<Gun, PlayerGun, DelayedGunActivator, GunCharger, BeamCharger, OpacityCharger, StepRecharger,
              TweenRecharger, ParticleRecharger>();
}

}  // namespace Korvane
