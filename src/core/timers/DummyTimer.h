#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/scene/LiveCount.h"

namespace Korvane {

/// A countdown that TimerManager advances every frame. It belongs to the owner of its finish callback, and disposes of
/// itself when that owner is gone.
class DummyTimer {
public:
    DummyTimer(Callback<> onFinish, float delay, bool disposeOnFinish, bool isLooped, bool useScaledTime);
    DummyTimer(const DummyTimer&) = delete;
    DummyTimer& operator=(const DummyTimer&) = delete;

    /// Below 0 in the frame that completes the run.
    float TimeLeft() const { return _timeLeft; }
    float TimePassed() const { return _timePassed; }
    float Duration() const { return _duration; }
    void SetTimeLeft(float seconds) { _timeLeft = seconds; }
    void SetTimePassed(float seconds) { _timePassed = seconds; }
    /// Takes effect with the next run.
    void SetDuration(float seconds) { _duration = seconds; }
    /// Not clamped: it passes 1 in the frame that completes the run.
    float Progress() const { return _duration > 0 ? _timePassed / _duration : 1; }

    bool IsStarted() const { return _isStarted; }
    bool IsRunning() const { return _isStarted && !_paused; }

    /// Begins a run. A timer that is not looped cannot be restarted from its own completion: it still ends.
    void StartTimer(float delay);
    void Restart() { StartTimer(_duration); }
    void Stop();
    void Pause() { _paused = true; }
    void Resume();
    /// Ends the timer for good.
    void Dispose();

    /// Multiplies the frame time, which is how the level's own time scale reaches a timer.
    float TimeScale = 1;
    bool UseScaledTime;
    /// Every run lasts the full duration: the overshoot of the last frame is dropped.
    bool IsLooped;
    bool ShouldBeDisposed = false;

    Signal<> OnComplete;
    /// Called in every frame that counts, OnTick first.
    Callback<> OnTick;
    Callback<DummyTimer&> OnTickTimer;

private:
    friend class TimerManager;

    void Advance();

    Callback<> _onFinish;
    float _timeLeft;
    float _timePassed = 0;
    float _duration;
    bool _isStarted = false;
    bool _paused = false;
    bool _callbackFired = false;
    [[no_unique_address]] LiveCount<DummyTimer> _count;
};

/// Letting go of a timer does not stop it.
using TimerPtr = std::shared_ptr<DummyTimer>;

}  // namespace Korvane
