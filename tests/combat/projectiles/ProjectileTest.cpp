/*
 * Fires projectiles of various kinds in an empty level and checks whom they hurt, how they split
 * or home, and when they and their trails disappear. SetUp silences the player's ship, so that
 * damage comes from the shots a test makes itself. Target and Shoot build objects from text, and a
 * table of cases varies only their components. Shots taken from the content are instantiated as
 * they are, and most are then given their flight through Initialize.
 */
#include "combat/projectiles/ProjectileBase.h"

#include "combat/ship/Ship.h"
#include "engine/physics/Collider.h"
#include "support/LevelTest.h"

namespace Korvane {

namespace {

class ProjectileTest : public LevelTest {
protected:
    // The level has to be entered first, because PlayerShip is looked up in it. Both calls are
    // made so that the ship neither goes on firing nor starts again.
    void SetUp() override {
        EnterEmptyLevel();
        PlayerShip()->SetDontFire(true);
        PlayerShip()->StopFireAll();
    }

    // Doubled braces are fmt's way to print a single one. The extra fields land inside EnemyBase
    // after MaxHealth, and with none given a trailing comma remains, which the content format
    // accepts.
    Ref<PlayableElement> Target(Vec2 position, const std::string& fields = "") {
        return Spawn(
                   fmt::format(
                       "{{layer: Enemy, position: [{}, {}], CircleCollider: {{}}, EnemyBase: {{MaxHealth: 100, {}}}}}",
                       position.x, position.y, fields))
            ->Get<PlayableElement>();
    }

    /// A player's shot of 10 damage, flying up from (6, 0).
    Ref<ProjectileBase> Shoot(const std::string& components) {
        const auto shot = Spawn("{layer: ShipProjectile, position: [6, 0], Body: {}, CircleCollider: {Radius: 0.2}, " +
                                components + "}")
                              ->Get<ProjectileBase>();
        shot->Initialize(10, {0, 1}, {0, 20}, 20);
        return shot;
    }
};

TEST_F(ProjectileTest, EachKindHurtsWhatItShouldInALineOfTwo) {
    struct Case {
        const char* Shot;
        const char* Near;
        float NearLoses, FarLoses;
    };
    // The shot starts at height 0 and flies 20 units a second, so it passes the near target at 4
    // after 0.2 seconds and the far one at 9 after 0.45. An ActivationDelay of 0.33 ends at height
    // 6.6, between the two, which is why only the far one is hurt. With the Exploder the near
    // target loses 10 to the hit and 10 to the blast, whose range of 7 also covers the far one, 5
    // units further on; ExclusiveDamage leaves the near one a single 10.
    for (const Case& c : {
             Case{"ProjectileBase: {}", "", 10, 0},
             {"ProjectileBase: {IgnoreDamageFromLayer: [Enemy]}", "", 10, 10},
             {"ProjectileBase: {}", "IgnoreDamageFromLayer: [ShipProjectile]", 0, 0},
             {"Wave: {}", "", 10, 10},
             {"Missile: {}", "", 10, 0},
             {"Missile: {ActiveDuration: 0.05}", "", 0, 0},
             {"DelayedProjectile: {ActivationDelay: 0.33}", "", 0, 10},
             {"ProjectileBase: {_stopByDelay: true, _delayToStop: 0.2}", "", 0, 0},
             {"ProjectileBase: {}, Exploder: {Range: 7, HitMask: [Enemy]}", "", 20, 10},
             {"ProjectileBase: {}, Exploder: {Range: 7, HitMask: [Enemy], ExclusiveDamage: true}", "", 10, 10},
             {"ProjectileBait: {}", "", 0, 0},
         }) {
        const auto near = Target({6, 4}, c.Near), far = Target({6, 9});
        const auto shot = Shoot(c.Shot);
        // At 20 units a second, 0.7 seconds carry a shot 14 units, past both targets.
        RunSeconds(0.7f);
        EXPECT_FLOAT_EQ(100 - near->Health(), c.NearLoses) << c.Shot;
        EXPECT_FLOAT_EQ(100 - far->Health(), c.FarLoses) << c.Shot;
        for (const auto& element : {near, far, Ref<PlayableElement>(shot)}) {
            // A shot that hit something may be gone by now, and its Ref then tests false. What is
            // left must go before the next row, or it would stand in the line of fire.
            if (element) element->Dispose();
        }
        RunFrames();
    }
}

TEST_F(ProjectileTest, AGrenadeSplitsOnceWhenKilledButNotAtTheBorder) {
    const std::string grenade = "ProjectileBase: {}, FragGrenade: {Frag: {Prefab: Shots/Enemy/Fragment, Amount: 3}}";
    const auto lost = Shoot(grenade);
    // The first grenade is left to fly out of the level, and its end there must not scatter
    // fragments.
    EXPECT_TRUE(RunUntil([&] { return !lost; }, 3));
    EXPECT_FALSE(World::Find("Fragment(Clone)"));

    const auto shot = Shoot(grenade);
    shot->Kill();
    // The second Kill comes before any frame has run. It must add nothing: 3 fragments, not 6.
    shot->Kill();
    EXPECT_EQ(std::ranges::count(World::Roots(), "Fragment(Clone)", [](const auto& root) { return root->Name(); }), 3);
}

TEST_F(ProjectileTest, ATrailOutlivesItsMissile) {
    const auto missile = Instantiate(Assets::Load<Template>("Shots/Enemy/Missile"), {8, 10});
    // The child is fetched while it still hangs on the missile; the Ref then follows it after the
    // two part.
    const auto exhaust = missile->FindChild("Exhaust");
    RunFrames(5);
    missile->Get<ProjectileBase>()->Kill();
    RunSeconds(1);
    EXPECT_FALSE(missile);
    EXPECT_TRUE(exhaust);
    // By now 5.5 seconds have passed since the kill, and the trail must have ended by itself.
    RunSeconds(4.5f);
    EXPECT_FALSE(exhaust);
}

TEST_F(ProjectileTest, ATrailDoesNotOutliveItsScene) {
    const auto exhaust = Instantiate(Assets::Load<Template>("Shots/Enemy/Missile"), {8, 10})->FindChild("Exhaust");
    RunFrames(5);
    EnterEmptyScene("Elsewhere");
    EXPECT_FALSE(exhaust);
}

TEST_F(ProjectileTest, HomingShotsFindAShipThatTheyWereNotAimedAt) {
    for (const char* kind : {"Shots/Enemy/Missile", "Shots/Enemy/Seeker"}) {
        const float health = PlayerShip()->Health();
        // The shot starts 6 units to the side and is sent straight down, so without homing it
        // would pass the ship by.
        const auto shot = Instantiate(Assets::Load<Template>(kind), PlayerShip()->Object().Position() + Vec2{6, 16});
        shot->Get<ProjectileBase>()->Initialize(5, {0, -1}, {0, -8}, 8);
        RunSeconds(3);
        EXPECT_LT(PlayerShip()->Health(), health) << kind;
    }
}

TEST_F(ProjectileTest, NoEnemyShotStaysForEver) {
    // New templates in this folder are covered without a change here, provided that their root has
    // both a ProjectileBase and a CircleCollider; others are skipped. The path in the message
    // names the one that stayed.
    for (const auto& kind : Assets::LoadAll<Template>("Shots/Enemy")) {
        const auto shot = Instantiate(kind, {8, 10});
        if (const auto projectile = shot->Get<ProjectileBase>(); projectile && shot->Get<CircleCollider>()) {
            projectile->Initialize(1, {0, -1}, {0, -10}, 10);
            EXPECT_TRUE(RunUntil([&] { return !shot; }, 15)) << kind->Path();
        }
    }
}

}  // namespace

}  // namespace Korvane
