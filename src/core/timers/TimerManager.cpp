/*
 * Owns the running timers and advances them once a frame. New ones wait in a second list until the
 * next pass, so the list being walked does not grow under a callback that creates timers.
 */
#include "core/timers/TimerManager.h"

namespace Korvane {

TimerPtr TimerManager::Create(Callback<> onFinish, float duration, bool disposeOnFinish, bool isLooped,
                              bool useScaledTime) {
    return Instance()->TimersToAdd.emplace_back(
        std::make_shared<DummyTimer>(std::move(onFinish), duration, disposeOnFinish, isLooped, useScaledTime));
}

TimerPtr TimerManager::CreateAndStart(Callback<> onFinish, float duration, bool disposeOnFinish, bool isLooped,
                                      bool useScaledTime) {
    TimerPtr timer = Create(std::move(onFinish), duration, disposeOnFinish, isLooped, useScaledTime);
    timer->Restart();
    return timer;
}

void TimerManager::DisposeAll() {
    // Timers still waiting in TimersToAdd are kept and join at the next pass.
    if (const auto manager = Instance()) manager->Timers.clear();
}

void TimerManager::OnFrame() {
    Timers.insert(Timers.end(), TimersToAdd.begin(), TimersToAdd.end());
    TimersToAdd.clear();

    // By index, and holding each timer, since a callback may call DisposeAll.
    for (std::size_t i = 0; i < Timers.size(); ++i) {
        const TimerPtr timer = Timers[i];
        timer->Advance();
    }
    // Disposed timers go only after the loop, so that no removal shifts the indices and skips a
    // timer.
    std::erase_if(Timers, [](const TimerPtr& timer) { return timer->ShouldBeDisposed; });
}

}  // namespace Korvane
