#pragma once

#include <string>

#include "core/timers/DummyTimer.h"

namespace Korvane {

/// Shows a whole number on the label of its object, and can count to a new one.
class LabelCounterEffect : public Component {
public:
    static void Describe(Fields<LabelCounterEffect>& fields);

    float AnimationDuration = 0.25f;

    /// Ends any count.
    void SetValue(int value);
    /// Counts on from the number last shown.
    void SetValueAnimated(int value, bool useTimeScale = true);
    void SetValueAnimated(int from, int to, bool useTimeScale);
    /// A text in which "{0}" stands for the number; empty for the number alone.
    void SetMask(std::string mask) { _mask = std::move(mask); }
    int CurrentValue() const { return _cachedValue; }

private:
    void OnDestroy() override { StopCounting(); }

    void Show(int value);
    void StopCounting();

    std::string _mask;
    int _cachedValue = 0;
    TimerPtr _timer;
};

}  // namespace Korvane
