/*
 * Runs timers frame by frame and checks when they complete, what ends a loop and how time scales
 * reach them. The timer tests share a completion counter: they start timers, advance frames and
 * compare the count. The rest covers helpers built around elapsed time and a counting flag.
 */
#include "core/timers/BoolCounter.h"
#include "core/timers/ExpireContainer.h"
#include "core/timers/TimeFreezer.h"
#include "core/timers/TimeThreshold.h"
#include "core/timers/TimerManager.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

class TimerTest : public ServicesTest {
protected:
    // The callable is copied because it runs after this call has returned. Counting comes first,
    // so a completion counts even if the callable disposes the timers.
    TimerPtr Start(
        float frames, bool looped, const std::function<void()>& then = [] {}) {
        const auto onFinish = [this, then] {
            ++Completions;
            then();
        };
        return TimerManager::CreateAndStart({&Owner, onFinish}, frames * FrameTime, false, looped, true);
    }

    Tracked Owner;
    int Completions = 0;
};

TEST_F(TimerTest, ANewTimerWaitsForTheNextPass) {
    Start(0, false, [&] { Start(0, false); });
    // Read before each frame: the outer timer makes it 1, and the timer its completion starts is
    // left to the following pass, which makes it 2.
    for (int expected : {0, 1, 2, 2}) {
        EXPECT_EQ(Completions, expected);
        RunFrames();
    }
}

TEST_F(TimerTest, ALoopDropsItsOvershoot) {
    // Each round takes 3 frames, so 30 / 3 = 10; carrying the extra half frame over would give 12.
    Start(2.5f, true);
    RunFrames(30);
    EXPECT_EQ(Completions, 10);
}

TEST_F(TimerTest, TheCompletionDecidesOnlyWhetherALoopGoesOn) {
    struct Case {
        bool Looped;
        void (DummyTimer::*Action)();
        bool GoesOn;
    };
    for (auto [looped, action, goesOn] : {Case{false, &DummyTimer::Restart, false},
                                          {true, &DummyTimer::Restart, true},
                                          {true, &DummyTimer::Pause, false},
                                          {true, &DummyTimer::Stop, false},
                                          {true, &DummyTimer::Dispose, false}}) {
        TimerPtr timer;
        timer = Start(0.5f, looped, [&timer, action = action] { (*timer.*action)(); });
        RunFrames();
        timer->Resume();
        EXPECT_EQ(timer->IsRunning(), goesOn);
        // The callback holds a reference to this iteration's handle, so a loop must not outlive
        // it.
        timer->Dispose();
    }
}

TEST_F(TimerTest, BothTimeScalesApply) {
    Time::SetScale(0.2f);
    // One second gives 1 * 0.2 * 0.5 = 0.1 when scaled, and 0.5 when only the timer's own scale
    // counts.
    for (auto [scaled, passed] : {std::pair{true, 0.1f}, {false, 0.5f}}) {
        const TimerPtr timer = TimerManager::CreateAndStart({}, 10, true, false, scaled);
        timer->TimeScale = 0.5f;
        RunSeconds(1);
        EXPECT_NEAR(timer->TimePassed(), passed, 1e-4);
    }
}

TEST_F(TimerTest, DisposeAllEndsThePassButSparesNewTimers) {
    Start(0, true, [&] {
        Start(1.5f, false);
        TimerManager::DisposeAll();
    });
    // Due in the same pass, but the first timer's completion drops it, and restarting does not
    // bring it back. The 1.5 frame timer survives to make the count 2.
    const TimerPtr dropped = Start(0, true);
    RunFrames();
    EXPECT_EQ(Completions, 1);
    dropped->Restart();
    RunFrames(10);
    EXPECT_EQ(Completions, 2);
}

TEST_F(TimerTest, ATimerGoesWithItsOwner) {
    const auto owner = SceneObject::Create("Gun");
    const Callback<> count{owner.Get(), [&] { ++Completions; }};
    const TimerPtr timer = TimerManager::CreateAndStart(count, 0.1f, false, true, true);
    TimerManager::CreateAndStart(count, 0);
    RunFrames();
    owner->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(TimerManager::Instance()->Timers.empty());
}

TEST_F(TimerTest, TheFreezerEasesToAStandstillEvenAfterALevelWasLeft) {
    VeskLib::TimeFeatures::TimeFreezer freezer(10 * FrameTime);
    // The second round starts at scale 0 with the timers disposed, yet must follow the same curve.
    for (int level = 0; level < 2; ++level) {
        freezer.Activate();
        RunFrames(5);
        EXPECT_NEAR(Time::Scale(), 0.914f, 1e-3);
        RunFrames(6);
        EXPECT_EQ(Time::Scale(), 0);
        TimerManager::DisposeAll();
    }
}

TEST_F(TimerTest, LimitersCountFromTheStartOfTheGame) {
    TimeThreshold threshold(1);
    ExpireContainer<int> contact(7, 1);
    EXPECT_FALSE(threshold.Activate() || contact.IsExpired());
    RunSeconds(1.1f);
    // A successful Activate starts a new interval by itself, while the container needs Refresh.
    EXPECT_TRUE(threshold.Activate() && contact.IsExpired());
    contact.Refresh();
    EXPECT_FALSE(threshold.Activate() || contact.IsExpired());
}

TEST(BoolCounter, EachFalseNeedsItsTrue) {
    BoolCounter flag;
    for (auto [set, reads] : {std::pair{false, false}, {false, false}, {true, false}, {true, true}}) {
        flag.SetValue(set);
        EXPECT_EQ(flag.Value(), reads);
    }
}

}  // namespace
}  // namespace Korvane
