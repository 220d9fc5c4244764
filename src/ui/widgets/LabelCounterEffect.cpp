/*
 * Writes a number into a label through a text mask, at once or counting up or down over
 * AnimationDuration. Both ways stop a running count first and end in Show, which remembers the
 * number as the start of the next count.
 */
#include "ui/widgets/LabelCounterEffect.h"

#include "core/timers/TimerManager.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

void LabelCounterEffect::Describe(Fields<LabelCounterEffect>& fields) {
    fields.Add("AnimationDuration", &LabelCounterEffect::AnimationDuration);
    fields.Add("_mask", &LabelCounterEffect::_mask);
}

void LabelCounterEffect::SetValue(int value) {
    StopCounting();
    Show(value);
}

void LabelCounterEffect::SetValueAnimated(int value, bool useTimeScale) {
    StopCounting();
    _timer = TimerManager::CreateAndStart({this, [this, value] { Show(value); }}, AnimationDuration, true, false,
                                          useTimeScale);
    // The start is captured by value, because Show overwrites _cachedValue on each tick. From 10
    // to 20, a progress of 0.25 gives 12.5, cut to 12; the timer's own callback shows the exact
    // target.
    _timer->OnTickTimer = {this, [this, from = _cachedValue, value](DummyTimer& timer) {
                               Show(static_cast<int>(Lerp<double>(from, value, timer.Progress())));
                           }};
}

void LabelCounterEffect::SetValueAnimated(int from, int to, bool useTimeScale) {
    SetValue(from);
    SetValueAnimated(to, useTimeScale);
}

void LabelCounterEffect::Show(int value) {
    constexpr std::string_view Placeholder = "{0}";
    _cachedValue = value;
    std::string text = _mask.empty() ? std::string(Placeholder) : _mask;
    // Only the first placeholder is replaced, and a mask without one is shown unchanged.
    if (const auto at = text.find(Placeholder); at != std::string::npos)
        text.replace(at, Placeholder.size(), std::to_string(value));
    Object().Get<Label>()->SetText(std::move(text));
}

void LabelCounterEffect::StopCounting() {
    if (_timer) _timer->Dispose();
}

}  // namespace Korvane
