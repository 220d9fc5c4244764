#pragma once

#include "core/services/ComponentSingleton.h"
#include "core/timers/DummyTimer.h"

namespace Korvane {

/// Moves its object past the camera: the battlefield itself, or a layer of scenery.
class ScrollableController : public Component, public ComponentSingleton<ScrollableController> {
public:
    static void Describe(Fields<ScrollableController>& fields);

    /// Units a second.
    float ScrollSpeed = 1;
    float Speed = 1;
    float TimeScale = 1;
    bool MoveDown = false;

    /// Ramps the time scale to the target. The ramp always begins at 1.
    void Slowdown(float duration, float targetScale);
    /// Brings the time scale from where it is back to 1.
    void ResumeWithDelay(float delay);

    void SetSpeed(float speed) { Speed = speed; }
    void SetTimeScale(float scale) { TimeScale = scale; }
    void Resume() { Speed = ScrollSpeed; }
    void Stop() { Speed = 0; }

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override { Resume(); }
    void OnAfterFrame() override;

    /// Replaces the running ramp with one that calls `apply` each frame with its progress.
    void Ramp(float duration, const std::function<void(float)>& apply);

    TimerPtr _slowdownTimer;
};

/// Changes the pace of the scrolling, once, when it comes up to the top of the screen.
class ScrollTimeTrigger : public Component {
public:
    static void Describe(Fields<ScrollTimeTrigger>& fields);

    /// The time scale to scroll at from here on.
    float ScrollSpeed = 1;
    float ScrollSpeedUpDuration = 1;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvane
