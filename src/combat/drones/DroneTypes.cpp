/*
 * Adds the drone aspects and the electro gun to the type registry, all in a single call.
 */
#include "combat/drones/DroneDuties.h"
#include "combat/drones/DroneFlight.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterDroneTypes(TypeRegistry& types) {
    types.Add<FollowerDroneAspect, BackToBaseDroneAspect, DroneEngineAnimatorAspect, ShooterDroneAspect,
              RandomLookerDroneAspect, RepairDroneAspect, ElectroDroneGun>();
}

}  // namespace Korvane
