#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Scrolls the texture of the renderer beside it. Tagged "SpaceScroll", it follows the pace of the level.
class ScrollingUVs : public Component {
public:
    static void Describe(Fields<ScrollingUVs>& fields);

    /// Repeats of the texture a second.
    Vec2 UvAnimationRate{0, 1};
    float InitialTimeScale = 1;
    bool IsActive = true;

    float TimeScale() const { return _timeScale; }
    /// Goes there evenly from the present value.
    void SetTimeScale(float scale, float duration);
    void ResetTimeScale(float duration) { SetTimeScale(1, duration); }

    /// Carries the scroll over to the renderer's material, after that has been swapped.
    void InitializeMaterial() const;

private:
    void OnCreate() override { _timeScale = InitialTimeScale; }
    void OnAfterFrame() override;

    Routine RampTo(float scale, float duration);

    float _timeScale = 1;
    Vec2 _uvOffset{0, 0};
    RoutineHandle _ramp;
};

}  // namespace Korvane
