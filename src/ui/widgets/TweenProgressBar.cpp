/*
 * Moves a progress bar at once, or by a timer whose ticks interpolate between a stored start and
 * target. A change that the bar reports is raised to MinValue where needed and then announced.
 */
#include "ui/widgets/TweenProgressBar.h"

#include "core/timers/TimerManager.h"
#include "core/utils/Approximately.h"

namespace Korvane {

void TweenProgressBar::Describe(Fields<TweenProgressBar>& fields) {
    fields.Add("LerpDuration", &TweenProgressBar::LerpDuration);
    fields.Add("MinValue", &TweenProgressBar::MinValue);
}

void TweenProgressBar::SetValue(float newValue) {
    if (_timer) _timer->Stop();
    // Without this, a later glide to the same target would be taken for a repeat and ignored.
    _animationTargetTo = NoTarget;
    Bar()->SetValue(newValue);
}

void TweenProgressBar::SetValueTo(float newValue) {
    // A caller may repeat its target each frame without starting the glide over.
    if (Approximately(newValue, _animationTargetTo)) return;
    _animationTargetFrom = Value();
    _animationTargetTo = newValue;
    // Made on first use, since a bar may be given values while it is still hidden.
    if (!_timer) {
        _timer = TimerManager::Create({this, [] {}}, LerpDuration, false);
        _timer->OnTickTimer = {this, &TweenProgressBar::Glide};
    }
    _timer->Restart();
}

void TweenProgressBar::SetValue(float from, float to) {
    SetValue(from);
    SetValueTo(to);
}

void TweenProgressBar::OnCreate() {
    Bar()->Changed.Set(this, &TweenProgressBar::OnBarChange);
    Bar()->SetValueSilently(std::max(Value(), MinValue));
}

void TweenProgressBar::Glide(DummyTimer& timer) {
    // Gliding from 0.2 to 0.8, a timer at half its progress sets 0.5.
    Bar()->SetValue(Lerp(_animationTargetFrom, _animationTargetTo, timer.Progress()));
}

void TweenProgressBar::OnBarChange() {
    // Done silently, so that the correction does not come back here as another change.
    if (Value() < MinValue) Bar()->SetValueSilently(MinValue);
    OnBarChangeSignal.Dispatch(Value());
}

}  // namespace Korvane
