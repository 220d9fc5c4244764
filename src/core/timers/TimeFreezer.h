#pragma once

#include "core/timers/DummyTimer.h"

namespace Korvane::VeskLib::TimeFeatures {

/// Eases the engine's time scale from 1 to a standstill, gently at first, in `duration` seconds of unscaled time.
class TimeFreezer : public Tracked {
public:
    explicit TimeFreezer(float duration) : _duration(duration) {}
    TimeFreezer(const TimeFreezer&) = delete;
    TimeFreezer& operator=(const TimeFreezer&) = delete;

    /// Runs the ramp from its start.
    void Activate();
    /// Abandons a ramp, leaving the time scale where it is.
    void Dispose();

private:
    void OnTick();
    void OnTimerFinished();

    float _duration;
    TimerPtr _freezeTimer;
};

}  // namespace Korvane::VeskLib::TimeFeatures
