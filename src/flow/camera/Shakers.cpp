/*
 * Connects game events to shakes by way of two signals, one for the screen and one for the
 * interface. ShipUIShakeHelper turns a heavy hit into the interface signal, which SignalShaker
 * answers by running ShakerBase's shake on its own object. CameraShakerOnStart sends the screen
 * signal.
 */
#include "flow/camera/Shakers.h"

#include "combat/ship/Ship.h"
#include "core/events/SignalProvider.h"
#include "flow/camera/Shake.h"

namespace Korvane {

void ShakerBase::Describe(Fields<ShakerBase>& fields) { fields.Add("MaxMagnitude", &ShakerBase::MaxMagnitude); }

void ShakerBase::Shake(float magnitude, float duration) {
    if (IsShaking()) return;
    // With MaxMagnitude 0.3 a request for 0.5 shakes at 0.3; the duration is not capped.
    _shake = StartRoutine(RunShake(MaxMagnitude > 0 ? std::min(magnitude, MaxMagnitude) : magnitude, duration));
}

Routine ShakerBase::RunShake(float amplitude, float duration) {
    OnShakeStarted();
    // Waits for the whole shake, so OnShakeFinished finds the object back in its place.
    co_await ShakePosition(Object(), amplitude, duration, ShakeClock::Unscaled);
    OnShakeFinished();
}

void SignalShaker::Subscribe() { SignalProvider::ShakeUIScreenSignal().AddListener(this, &SignalShaker::Shake); }

void CameraShakerOnStart::Describe(Fields<CameraShakerOnStart>& fields) {
    fields.Add("ShakeForce", &CameraShakerOnStart::ShakeForce);
    fields.Add("ShakeDuration", &CameraShakerOnStart::ShakeDuration);
}

void CameraShakerOnStart::OnStart() { SignalProvider::ShakeScreenSignal().Dispatch(ShakeForce, ShakeDuration); }

void ShipUIShakeHelper::Describe(Fields<ShipUIShakeHelper>& fields) {
    fields.Add("ShakeDamageThreshold", &ShipUIShakeHelper::ShakeDamageThreshold);
    fields.Add("ShakeForce", &ShipUIShakeHelper::ShakeForce);
    fields.Add("ShakeDuration", &ShipUIShakeHelper::ShakeDuration);
}

void ShipUIShakeHelper::OnStart() {
    Object().Get<Ship>()->OnHitTakenSignal.AddListener(this, [this](float damage) {
        // The hit must exceed the threshold: with the default of 1, damage of exactly 1 shakes
        // nothing.
        if (damage > ShakeDamageThreshold) SignalProvider::ShakeUIScreenSignal().Dispatch(ShakeForce, ShakeDuration);
    });
}

}  // namespace Korvane
