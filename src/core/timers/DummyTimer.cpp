/*
 * Runs one countdown: each advance takes the scaled frame time off, reports the tick, then
 * completes, and loops or ends.
 */
#include "core/timers/DummyTimer.h"

namespace Korvane {

DummyTimer::DummyTimer(Callback<> onFinish, float delay, bool disposeOnFinish, bool isLooped, bool useScaledTime)
    : UseScaledTime(useScaledTime), IsLooped(isLooped), _onFinish(onFinish), _timeLeft(delay), _duration(delay) {
    OnComplete.AddListener(std::move(onFinish));
    if (disposeOnFinish) OnComplete.AddListener(Callback<>::Unowned([this] { Dispose(); }));
}

void DummyTimer::StartTimer(float delay) {
    _timePassed = 0;
    // The delay also becomes the duration, so a timer made with 2 and started with 3 restarts and
    // loops with 3.
    _timeLeft = _duration = delay;
    // A disposed timer cannot be started again.
    _isStarted = !ShouldBeDisposed;
    Resume();
}

void DummyTimer::Stop() {
    _timePassed = 0;
    _isStarted = false;
}

void DummyTimer::Resume() { _paused = _callbackFired = false; }

void DummyTimer::Dispose() {
    _isStarted = false;
    ShouldBeDisposed = true;
}

void DummyTimer::Advance() {
    // Checked first, so a timer whose owner is gone neither ticks nor completes.
    if (_onFinish.IsOrphaned()) Dispose();
    if (!IsRunning()) return;

    const float step = (UseScaledTime ? Time::Delta() : Time::UnscaledDelta()) * TimeScale;
    _timeLeft -= step;
    _timePassed += step;
    OnTick();
    OnTickTimer(*this);
    if (_timeLeft > 0) return;

    if (!_callbackFired) {
        OnComplete.Dispatch();
        _callbackFired = true;
    }
    // Asked again because a completion listener may have stopped, paused or disposed of the timer,
    // which ends the loop.
    if (IsLooped && IsRunning()) {
        Restart();
    } else {
        _isStarted = false;
    }
}

}  // namespace Korvane
