#pragma once

#include <vector>

#include "core/services/ComponentSingleton.h"
#include "core/timers/DummyTimer.h"

namespace Korvane {

/// Advances every timer of the game, once a frame. A new timer joins at the next pass, so it never completes inside
/// the call that makes it:
///
///     _timer = TimerManager::CreateAndStart({this, &Gun::MakeShot}, ShootDelay, false, true, true);
class TimerManager : public Component, public ComponentSingleton<TimerManager> {
public:
    static constexpr int CreationOrder = -200;

    static TimerPtr Create(Callback<> onFinish, float duration, bool disposeOnFinish = true, bool isLooped = false,
                           bool useScaledTime = true);
    static TimerPtr CreateAndStart(Callback<> onFinish, float duration, bool disposeOnFinish = true,
                                   bool isLooped = false, bool useScaledTime = true);

    /// Stops advancing every timer that has joined, whoever owns it. Restarting one does not bring it back.
    static void DisposeAll();

    std::vector<TimerPtr> Timers;
    std::vector<TimerPtr> TimersToAdd;

private:
    void OnCreate() override { BecomeLastingInstance(SpareCopy::RemovesComponent); }
    void OnFrame() override;
};

}  // namespace Korvane
