/*
 * Checks small scene components one at a time: a cached part, contacts passed on, objects switched
 * by destruction, platform, time or scene, and the object pool. Objects are mostly built from
 * short authored text, and frames are run where a result depends on time, physics or destruction.
 */
#include "core/elements/SceneElementBase.h"
#include "core/scene/CollisionProxy.h"
#include "core/scene/PoolManager.h"
#include "engine/physics/Physics.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using SceneHelpersTest = ServicesTest;

TEST_F(SceneHelpersTest, AnElementKeepsLookingForAPartThatItLacks) {
    const auto element = SceneObject::Create("Rock")->Add<SceneElementBase>();
    // The failed lookup must not be remembered, or the body added next would not be found.
    EXPECT_FALSE(element->CachedRigidbody());
    const auto body = element->Object().Add<Body>();
    EXPECT_EQ(element->CachedRigidbody(), body);
}

TEST_F(SceneHelpersTest, AProxyPassesContactsOn) {
    const auto proxy = Spawn("{Body: {}, CircleCollider: {}, CollisionProxy: {}}")->Get<CollisionProxy>();
    Spawn("{name: Rock, CircleCollider: {}}");
    std::vector<std::string> entered;
    int stays = 0;
    proxy->OnTriggerEnterSignal.AddListener(proxy.Get(), [&](Collider& c) { entered.push_back(c.Object().Name()); });
    proxy->OnTriggerStaySignal.AddListener(proxy.Get(), [&](Collider&) { ++stays; });
    // The circles overlap, so one entry is reported, followed by a stay for each physics step; 0.2
    // seconds holds more than five of them.
    RunSeconds(0.2f);
    EXPECT_THAT(entered, testing::ElementsAre("Rock"));
    EXPECT_GT(stays, 5);
}

TEST_F(SceneHelpersTest, DestroyingAnObjectWakesItsSurvivingTargets) {
    const auto root = Spawn(R"(
children:
  - {name: Guard, ActivateOnDestroy: {Targets: [Gone, Reserve]}}
  - {name: Gone, ActivateHelper: {}}
  - {name: Reserve, active: false, ActivateHelper: {}}
)");
    // Gone is destroyed before Guard, so one of Guard's targets is dead when Guard goes. It has to
    // be passed over, and Reserve still woken.
    root->FindChild("Gone")->Destroy();
    root->FindChild("Guard")->Destroy();
    RunFrames();
    EXPECT_TRUE(root->FindChild("Reserve")->IsActiveSelf());
}

TEST_F(SceneHelpersTest, OnlyThePlatformsOwnObjectOrTheDefaultShows) {
    const std::string here(EnumName(Application::Platform()));
    // In the third case the first bind for this platform has no target, and Default shows although
    // a later bind names Own.
    for (auto [binds, shown] : {std::pair<std::string, std::string>{"{Platform: " + here + ", Target: Own}", "Own"},
                                {"{Platform: Android, Target: Own}", "Default"},
                                {"{Platform: " + here + "}, {Platform: " + here + ", Target: Own}", "Default"}}) {
        const auto root = Spawn("{PlatformActivable: {_default: Default, _binds: [" + binds +
                                "]}, children: [{name: Default}, {name: Own}]}");
        // Looks at both children, so exactly one of them may be active.
        for (const auto& child : root->Children()) EXPECT_EQ(child->IsActiveSelf(), child->Name() == shown) << binds;
    }
}

TEST_F(SceneHelpersTest, EachActivationGetsItsFullTime) {
    const auto object = Spawn("DeactivateGameObject: {}");
    RunSeconds(1);
    object->SetActive(false);
    object->SetActive(true);
    // Switching off and on starts the time again. The object is still there 1.4 seconds later, 2.4
    // after it was spawned, and gone at 1.6; had the first second counted, it would have gone
    // before the first check.
    RunSeconds(1.4f);
    EXPECT_TRUE(object->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(SceneHelpersTest, AnObjectHidesOnlyInItsKindOfScene) {
    // Of these scenes Arena alone counts as InGame, where _active: false hides the object;
    // elsewhere it is left active.
    for (auto [scene, active] : {std::pair{"main", true}, {"lobby", true}, {"Arena", false}}) {
        EnterEmptyScene(scene);
        EXPECT_EQ(Spawn("SetActiveByGameState: {_gameState: InGame, _active: false}")->IsActiveSelf(), active);
    }
}

TEST_F(SceneHelpersTest, ThePoolReusesIdleCopiesAndGrowsWhenThereAreNone) {
    // The template has to be provided before the pool and the Load ask for it by name.
    Provide("Spark", "name: Spark");
    const auto spark = Assets::Load<Template>("Spark");
    const auto pool = Spawn("PoolManager: {_poolData: [{Prefab: Spark, Amount: 1}]}")->Get<Pool::PoolManager>();
    const auto ready = World::Find("Spark(Clone)");

    // The first spawn does not hand out the copy that the pool made beforehand. Once that copy is
    // despawned it is idle, and the next spawn returns it, active and moved to (3, 4).
    EXPECT_NE(pool->Spawn(spark, {0, 0}, 0), ready);
    pool->Despawn(*ready);
    EXPECT_EQ(pool->Spawn(spark, {3, 4}, 0), ready);
    EXPECT_TRUE(ready->IsActiveSelf() && ready->Position() == Vec2(3, 4));
}

}  // namespace
}  // namespace Korvane
