/*
 * Moves an object vertically at a speed multiplied by a time scale, and ramps that scale with a
 * timer. Speed and TimeScale are separate, so stopping and resuming leaves the scale alone. The
 * trigger changes the pace through the game controller when it meets the activation trigger.
 */
#include "flow/stage/ScrollableController.h"

#include "core/timers/TimerManager.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "flow/level/GameController.h"

namespace Korvane {

void ScrollableController::Describe(Fields<ScrollableController>& fields) {
    fields.Add("ScrollSpeed", &ScrollableController::ScrollSpeed);
    fields.Add("TimeScale", &ScrollableController::TimeScale);
    fields.Add("MoveDown", &ScrollableController::MoveDown);
    fields.Handler("SetSpeed", &ScrollableController::SetSpeed);
    fields.Handler("SetTimeScale", &ScrollableController::SetTimeScale);
    fields.Handler("Resume", &ScrollableController::Resume);
    fields.Handler("Stop", &ScrollableController::Stop);
    fields.Handler("ResumeWithDelay", &ScrollableController::ResumeWithDelay);
}

void ScrollableController::OnAfterFrame() {
    // A speed of 2 at half scale moves 0.02 units in a frame of 0.02 seconds.
    const float distance = Speed * Time::Delta() * TimeScale;
    Object().Translate({0, MoveDown ? -distance : distance});
}

void ScrollableController::Slowdown(float duration, float targetScale) {
    Ramp(duration, [this, targetScale](float progress) { TimeScale = Lerp(1.f, targetScale, progress); });
}

void ScrollableController::ResumeWithDelay(float delay) {
    // Each tick starts from the value the last one left, so the return is faster than linear: from
    // 0.5, progress 0.5 gives 0.75, and progress 0.75 then gives 0.9375.
    Ramp(delay, [this](float progress) { TimeScale = Lerp(TimeScale, 1.f, progress); });
}

void ScrollableController::Ramp(float duration, const std::function<void(float)>& apply) {
    // Two live timers would both write TimeScale, so the older one goes first.
    if (_slowdownTimer) _slowdownTimer->Dispose();
    // Without a positive duration the end value applies at once and no timer is made.
    if (duration <= 0) return apply(1);
    // The finishing call applies progress 1, so the ramp lands on its end value whatever the last
    // tick gave.
    _slowdownTimer = TimerManager::CreateAndStart({this, [apply] { apply(1); }}, duration);
    _slowdownTimer->OnTickTimer = {this, [apply](DummyTimer& timer) { apply(timer.Progress()); }};
}

void ScrollTimeTrigger::Describe(Fields<ScrollTimeTrigger>& fields) {
    fields.Add("ScrollSpeed", &ScrollTimeTrigger::ScrollSpeed);
    fields.Add("ScrollSpeedUpDuration", &ScrollTimeTrigger::ScrollSpeedUpDuration);
}

void ScrollTimeTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(Tags::SpawnersActivationTrigger)) return;
    GameController::Instance()->SetScrollTimeScale(ScrollSpeed, ScrollSpeedUpDuration);
    // Switching the object off is what makes the trigger fire only once.
    Object().SetActive(false);
}

}  // namespace Korvane
