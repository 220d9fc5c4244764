/*
 * Turns the drone's body towards a direction, by aiming at a point that lies that way from its
 * position.
 */
#include "combat/drones/DroneBaseAspect.h"

#include "core/utils/Aiming.h"
#include "engine/physics/Body.h"

namespace Korvane {

void DroneBaseAspect::TurnTowards(Vec2 direction, float speed) const {
    Utils::PhysRotateTowards(Object().Position() + direction, *CachedRigidbody(), speed);
}

}  // namespace Korvane
