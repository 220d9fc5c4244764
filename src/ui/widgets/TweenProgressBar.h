#pragma once

#include "core/timers/DummyTimer.h"
#include "engine/widgets/controls/ProgressBar.h"

namespace Korvane {

/// Lets the progress bar on its object glide to new values.
class TweenProgressBar : public Component {
public:
    static void Describe(Fields<TweenProgressBar>& fields);

    float LerpDuration = 0.25f;
    /// The bar never shows less.
    float MinValue = 0;
    Signal<float> OnBarChangeSignal;

    Ref<ProgressBar> Bar() const { return Object().Get<ProgressBar>(); }
    float Value() const { return Bar()->Value(); }

    /// At once; it ends any glide.
    void SetValue(float newValue);
    /// Glides there, unless that is where the last glide went.
    void SetValueTo(float newValue);
    void SetValue(float from, float to);

private:
    static constexpr float NoTarget = -1;

    void OnCreate() override;

    void Glide(DummyTimer& timer);
    void OnBarChange();

    TimerPtr _timer;
    float _animationTargetTo = NoTarget;
    float _animationTargetFrom = 0;
};

}  // namespace Korvane
