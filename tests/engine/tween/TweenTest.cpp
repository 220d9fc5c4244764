/*
 * Checks tweens, flows, a spline and an animator against values worked out by hand. The tween
 * tests move a spawned object, advance the engine in measured steps and compare positions at those
 * moments. That object also owns the tweens, so destroying it, like calling DestroyAll, has to
 * bring the tween count back to zero.
 */
#include "engine/tween/Tween.h"

#include "engine/physics/Body.h"
#include "engine/tween/Animator.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> Object = Spawn("{}");
};

TEST_F(TweenTest, PingPongComesBackAndCompletesOnce) {
    int completions = 0;
    const Ref<Tween> tween = Tween::Start(Object.Get(), 1)
                                 .MoveTo(Object, {4, 0})
                                 .SetEase(Ease::QuadIn)
                                 .SetIterations(2, Loop::PingPong)
                                 .SetTimeScale(2)
                                 .OnComplete([&] { ++completions; });
    // At time scale 2 a leg of one second takes 0.5 s. After 0.25 s it is half done and QuadIn
    // gives 0.5 * 0.5 * 4 = 1. The way back mirrors this, and the fifth step shows that nothing
    // moves after the end.
    for (const float x : {1.f, 4.f, 1.f, 0.f, 0.f}) {
        RunSeconds(0.25f);
        EXPECT_NEAR(Object->Position().x, x, 1e-3f);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AChainTakesEachStartingValueWhenItsTurnComesAndCanRunBackwards) {
    const SceneObject* owner = Object.Get();
    Tween::StartFlow(owner)
        .Append(Tween::Start(owner, 1).MoveTo(Object, {2, 0}))
        .AppendDelay(1)
        .Append(Tween::Start(owner, 1).MoveTo(Object, {2, 2}))
        .SetIterations(Tween::Forever, Loop::PingPong);
    RunSeconds(0.5f);
    // Samples fall at 0.5 s, 1.5 s, 2.5 s and so on. The second move has to start at (2, 0), where
    // the first ended: a start taken at creation would give (1, 1) at 2.5 s. From 3 s the flow
    // runs backwards, delay included.
    for (const Vec2 expected : {Vec2{1, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 0}, {1, 0}, {1, 0}}) {
        EXPECT_LT(Distance(Object->Position(), expected), 1e-2f) << Time::Now();
        RunSeconds(1);
    }
    Object->Destroy();
    RunFrames(2);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, ACallbackMayDestroyEveryTween) {
    Tween::Start(Object.Get(), 0.1f).OnComplete(Tween::DestroyAll);
    Tween::Start(Object.Get(), 1).OnComplete([] { FAIL(); });
    RunSeconds(2);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST(SplineTest, RunsFromEndToEndAtAnEvenSpeed) {
    const Spline path({{0, 0}, {0, 0}, {3, 1}, {10, 0}, {12, 6}, {12, 6}});
    EXPECT_EQ(path.PointAt(0), Vec2(0, 0));
    EXPECT_EQ(path.PointAt(1), Vec2(12, 6));
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(Distance(path.PointAt(i / 50.f), path.PointAt((i + 1) / 50.f)), path.Length() / 50, 0.02f);
    }
    // The sum of the straight legs, 3 + 4, with no closing leg of 5.
    EXPECT_FLOAT_EQ(Spline({{0, 0}, {3, 0}, {3, 4}}, true).Length(), 7);
    EXPECT_EQ(Spline({{1, 2}}).PointAt(0.5f), Vec2(1, 2));
}

TEST_F(TweenTest, AnAnimatorFollowsTimeAndNamedFloatsAndCallsItsEvents) {
    const auto object = Spawn(R"(
Animator:
  Clips:
    - Length: 1
      Tracks: {Target: Door, Property: Mass, Keys: [[0, 1], [1, 3]]}
      Events: {Time: 1, Call: Door->SetActive(false)}
    - {Parameter: Heat, Tracks: {Property: scale, Keys: [[0, 1], [1, [1, 5]]]}}
children: [{name: Door, Body: {}}]
)");
    // Heat drives the second clip in place of time: 0.5 puts the scale halfway from 1 to [1, 5],
    // at (1, 3).
    object->Get<Animator>()->SetFloat("Heat", 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(object->LocalScale(), Vec2(1, 3));
    EXPECT_NEAR(object->Child(0).Get<Body>()->Mass, 2, 1e-3f);
    EXPECT_TRUE(object->Child(0).IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(object->Child(0).IsActiveSelf());
}

}  // namespace
}  // namespace Engine
