/*
 * Schedules a single expiry at the start, which destroys the object or kills the element on it.
 */
#include "combat/projectiles/DestroyTimer.h"

#include "combat/health/PlayableElement.h"

namespace Korvane {

void DestroyTimer::Describe(Fields<DestroyTimer>& fields) {
    fields.Add("Delay", &DestroyTimer::Delay);
    fields.Add("RandomDelayRange", &DestroyTimer::RandomDelayRange);
    fields.Add("UseRandomDelay", &DestroyTimer::UseRandomDelay);
    fields.Add("IsLocal", &DestroyTimer::IsLocal);
    fields.Add("UseKill", &DestroyTimer::UseKill);
}

void DestroyTimer::Initialize(float delay, bool isLocal) {
    Delay = delay;
    IsLocal = isLocal;
}

void DestroyTimer::OnStart() {
    // The draw replaces Delay, even one that was given to Initialize.
    if (UseRandomDelay) Delay = Random::Range(RandomDelayRange.x, RandomDelayRange.y);
    CallAfter(Delay, [this] { Expire(); });
}

void DestroyTimer::Expire() {
    // IsLocal wins over UseKill. When a kill is asked for and there is no PlayableElement, the
    // object stays.
    if (IsLocal || !UseKill) {
        Object().Destroy();
    } else if (const auto element = Object().Get<PlayableElement>()) {
        element->Kill();
    }
}

}  // namespace Korvane
