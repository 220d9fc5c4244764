/*
 * Moves the level's camera sideways in proportion to the ship's place, and runs its shake, blur
 * and tint. OnCreate picks the range for the screen's shape, and OnFrame follows the target within
 * it, giving way while a shake runs. Shakes arrive through the shared signal, while the blur and
 * the tint both use Fade.
 */
#include "flow/camera/CameraController.h"

#include "combat/ship/Ship.h"
#include "core/events/SignalProvider.h"
#include "core/utils/Approximately.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "flow/camera/Shake.h"
#include "flow/camera/ToneCorrection.h"

namespace Korvane {

void CameraController::Limits::Describe(Fields<Limits>& fields) { fields.Add("Offset", &Limits::Offset); }

void CameraController::AspectLimit::Describe(Fields<AspectLimit>& fields) {
    fields.Add("Width", &AspectLimit::Width);
    fields.Add("Height", &AspectLimit::Height);
    fields.Add("Limit", &AspectLimit::Limit);
}

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("Speed", &CameraController::Speed);
    fields.Add("TargterLimits", &CameraController::TargterLimits);
    fields.Add("CameraLimits", &CameraController::CameraLimits);
    fields.Add("CameraEffectsDuration", &CameraController::CameraEffectsDuration);
}

void CameraController::OnCreate() {
    BecomeInstance();
    _camera = Object().Get<Engine::Camera>();
    const auto match = std::ranges::find_if(
        CameraLimits, [](const AspectLimit& entry) { return Approximately(entry.Aspect(), Screen::Aspect()); });
    // The list needs at least one entry, since at(0) throws on an empty one.
    ActiveLimit = (match != CameraLimits.end() ? *match : CameraLimits.at(0)).Limit;
}

void CameraController::OnStart() { SignalProvider::ShakeScreenSignal().AddListener(this, &CameraController::OnShake); }

void CameraController::OnFrame() {
    // A shake writes the position around the place where it began, so following at the same time
    // would be overwritten.
    if (!Target || !Target->IsAlive() || _shake.IsRunning()) return;
    // With a target Offset of 4 and the ship at x = 2, the share is (2 + 4) / 8 = 0.75; a camera
    // Offset of 1 then puts the goal at -1 + 0.75 * 2 = 0.5.
    const float share = TargterLimits.NormalizedPosition(Target->Object().Position().x);
    const Vec2 position = Object().Position();
    const float x = Lerp(position.x, ActiveLimit.InverseNormalizedPosition(share), Time::Delta() * Speed);
    Object().SetPosition({x, position.y});
}

// Goes through the signal, not straight to OnShake, so that every listener hears of it.
void CameraController::Shake() const { SignalProvider::ShakeScreenSignal().Dispatch(0.5f, 0.5f); }

void CameraController::OnShake(float magnitude, float duration) {
    // A second shake on top of the first would take a jolted position for the resting one and
    // leave the camera there.
    if (!_shake.IsRunning()) _shake = StartRoutine(ShakePosition(Object(), magnitude, duration, ShakeClock::Scaled));
}

void CameraController::ShowBlur() {
    const auto blur = Object().Get<BlurEffect>();
    if (blur->IsEnabled()) return;
    blur->SetEnabled(true);
    // Read before the fade starts to scale Spread, so that HideBlur can put the full value back
    // even in mid-fade.
    _fullSpread = blur->Spread;
    _blurFade = StartRoutine(Fade([blur, full = _fullSpread](float progress) { blur->Spread = full * progress; }));
}

void CameraController::HideBlur() {
    const auto blur = Object().Get<BlurEffect>();
    if (!blur->IsEnabled()) return;
    blur->SetEnabled(false);
    // Stopped before Spread is restored; a fade still running would write over it.
    _blurFade.Stop();
    blur->Spread = _fullSpread;
}

void CameraController::ShowColorTone() {
    const auto tone = Object().Get<ToneCorrection>();
    if (tone->IsEnabled()) return;
    tone->SetEnabled(true);
    StartRoutine(
        Fade([tone, tint = tone->Tint](float progress) { tone->Tint = Lerp(Color::White(), tint, progress); }));
}

// In unscaled time, because the menu that asks for the blur also stops the clock.
Routine CameraController::Fade(std::function<void(float)> apply) const {
    for (float elapsed = 0; elapsed < CameraEffectsDuration; elapsed += Time::UnscaledDelta()) {
        apply(elapsed / CameraEffectsDuration);
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, so this sets the exact final value. With a duration
    // of 0 it is the only call.
    apply(1);
}

}  // namespace Korvane
