/*
 * Passes the playable element of each entering collider to ApplyDamage until it is killed.
 */
#include "combat/projectiles/Wave.h"

#include "engine/physics/Collider.h"

namespace Korvane {

void Wave::OnTriggerEnter(Collider& other) {
    if (!IsKilled) ApplyDamage(other.Object().Get<PlayableElement>());
}

}  // namespace Korvane
