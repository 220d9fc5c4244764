/*
 * Turns two kinds of event on the same object into a screen shake. OnStart subscribes Shake to the
 * element's kill signal, the gun's projectile signal or both. Shake then dispatches the shared
 * signal.
 */
#include "combat/enemies/ShakeCameraAspect.h"

#include "combat/health/PlayableElement.h"
#include "combat/superweapons/FromBaseGun.h"
#include "core/events/SignalProvider.h"

namespace Korvane {

void ShakeCameraAspect::Describe(Fields<ShakeCameraAspect>& fields) {
    fields.Add("ShakeForce", &ShakeCameraAspect::ShakeForce);
    fields.Add("ShakeDuration", &ShakeCameraAspect::ShakeDuration);
    fields.Add("ShakeOnElementDeath", &ShakeCameraAspect::ShakeOnElementDeath);
    fields.Add("ShakeOnSystemProjectilesLaunch", &ShakeCameraAspect::ShakeOnSystemProjectilesLaunch);
}

void ShakeCameraAspect::OnStart() {
    // The flags are read only at the start, so changing one later has no effect, while force and
    // duration are read at each shake.
    if (const auto element = Object().Get<PlayableElement>(); element && ShakeOnElementDeath) {
        element->OnKillSignal.AddListener(this, &ShakeCameraAspect::Shake);
    }
    if (const auto gun = Object().Get<FromBaseGun>(); gun && ShakeOnSystemProjectilesLaunch) {
        gun->OnSpawnProjectilesSignal.AddListener(this, &ShakeCameraAspect::Shake);
    }
}

void ShakeCameraAspect::Shake() { SignalProvider::ShakeScreenSignal().Dispatch(ShakeForce, ShakeDuration); }

}  // namespace Korvane
