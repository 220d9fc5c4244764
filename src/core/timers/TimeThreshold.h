#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Lets something happen at most once in `Threshold` seconds of game time, counted from the start of the game.
struct TimeThreshold {
    TimeThreshold() = default;
    explicit TimeThreshold(float threshold) : Threshold(threshold) {}

    static TimeThreshold CreateAndActivate(float threshold) {
        TimeThreshold limiter(threshold);
        limiter.Activate();
        return limiter;
    }

    static void Describe(Fields<TimeThreshold>& fields) { fields.Add("Threshold", &TimeThreshold::Threshold); }

    /// Whether it may happen now; if so, the wait begins anew.
    bool Activate() {
        if (Time::Now() - LastActivationTime < Threshold) return false;
        LastActivationTime = Time::Now();
        return true;
    }

    float Threshold = 0;
    float LastActivationTime = 0;
};

}  // namespace Korvane
