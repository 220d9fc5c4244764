/*
 * Places gravity, mirror, shelter and bomb effects near targets, enemy shots and the ship, then
 * checks who is moved, hurt, removed or spared. Positions are chosen so that distance alone
 * separates the affected from the unaffected. Fields, shots and waves end by disappearing, so the
 * tests wait for a reference to turn null and use time limits to catch one that never does.
 */
#include "combat/bosses/BossPart.h"
#include "combat/enemies/MovableEnemy.h"
#include "combat/equipment/EquipmentReactor.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/spawners/EnemySpawner.h"
#include "engine/physics/Body.h"
#include "support/ArsenalTest.h"

namespace Korvane {

namespace {

class FieldTest : public ArsenalTest {
protected:
    Ref<ProjectileBase> EnemyShot(Vec2 place, const std::string& kind = "Orb") {
        const auto shot = Place("Shots/Enemy/" + kind, place)->Get<ProjectileBase>();
        // All enemy shots get the same downward launch values, so tests vary only place and kind.
        shot->Initialize(8, {0, -1}, {0, -10}, 10);
        return shot;
    }

    /// A wave of one unit that takes its time down the screen.
    Ref<SceneObject> SlowFlyer() {
        // The wave refers to this template by name, so it has to be provided before the spawn.
        Provide("Drone", "{from: Enemies/Base/Flyer, SpriteRenderer: {Sprite: Enemies/Race1/Hauler}}");
        const auto wave = Spawn(
            "{from: Spawners/Column, position: [0, 16], MovableEnemySpawner: {Prefab: Drone, Amount: 1, MoveDuration: "
            "40}}");
        // Starts the wave directly, without waiting for it to scroll into range.
        wave->Get<EnemySpawner>()->Initialize();
        return wave;
    }
};

TEST_F(FieldTest, ASnareHoldsWhatItCaughtAgainstAnotherAndThenLetsGo) {
    EnterRange();
    const auto target = Target({3, 5});
    const auto first = Place("Shots/Fields/GravitySnare", {0, 5});
    // Gives the snare time to catch the target before the rival field appears.
    RunSeconds(0.1f);
    Place("Shots/Fields/Singularity", {3, 5});
    RunSeconds(2.5f);
    // The target began 3 units from the snare, exactly where the second field now sits. Being
    // within 1 of the snare shows that the first hold won.
    EXPECT_LT(Distance(target->Object().Position(), {0, 5}), 1);
    ASSERT_TRUE(RunUntil([&] { return !first; }, 1));
    // Letting go must leave the target drifting, not parked.
    EXPECT_GT(Length(target->CachedRigidbody()->Velocity), 1);
}

TEST_F(FieldTest, AFlyerThrownOffItsPathLeavesAtTheBorderAndItsWaveEnds) {
    EnterRange();
    const auto wave = SlowFlyer();
    Ref<MovableEnemy> unit;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked up again on every pass, because the wave has no unit until it spawns one.
            unit = wave->GetInChildren<MovableEnemy>();
            return unit && unit->Object().Position().y < 8;
        },
        20));
    Place("Shots/Fields/GravitySnare", unit->Object().Position() + Vec2{1, 0});
    EXPECT_TRUE(RunUntil([&] { return !wave; }, 30));
    EXPECT_FALSE(unit);
}

TEST_F(FieldTest, AFlyerLetGoBeyondTheBorderLeavesAndItsWaveEnds) {
    EnterRange();
    const auto wave = SlowFlyer();
    Ref<MovableEnemy> unit;
    // The single equals sign is intended: it keeps the unit found and tests it in one step.
    ASSERT_TRUE(RunUntil([&] { return bool(unit = wave->GetInChildren<MovableEnemy>()); }, 5));
    // As a field would leave it: off its path, already past the top border and drifting away from it.
    unit->Stop();
    unit->Object().SetPosition({6, 40});
    unit->CachedRigidbody()->Velocity = {1, 2};
    EXPECT_TRUE(RunUntil([&] { return !wave; }, 30));
    EXPECT_FALSE(unit);
}

TEST_F(FieldTest, BlackHolesRemoveEnemiesButKillTheShipOnlyOnce) {
    Upgrade(ShipSystemsType::Resurrection, 2);
    const auto ship = EnterRange();
    // The target is 3 units from the hole and the ship is 4 away; the target vanishes and the ship
    // loses nothing.
    const auto target = Target(ShipPlace + Vec2{3, 4});
    Place("Shots/Fields/Singularity", ShipPlace + Vec2{0, 4});
    RunSeconds(1);
    EXPECT_FALSE(target);
    EXPECT_EQ(Lost(ship), 0);

    Place("Shots/Enemy/BlackHole", ShipPlace + Vec2{0, 6});
    ASSERT_TRUE(RunUntil([&] { return ship->IsKilled; }, 3));
    // Leaves time for the revive and for a second death, which would show as fewer than the one
    // life expected below.
    RunSeconds(8);
    EXPECT_TRUE(ship->IsAlive());
    EXPECT_EQ(ship->Lives(), 1);
    // The revived ship must be back at full size.
    EXPECT_EQ(ship->Object().LocalScale(), Vec2(1, 1));
}

TEST_F(FieldTest, APartOfABossIsHurtOnceAndNeverSwallowed) {
    EnterRange();
    const auto part = Target({2, 5});
    part->Object().Add<BossPart>();
    for (int hole = 0; hole < 2; ++hole) {
        Place("Shots/Fields/Singularity", {0, 5});
        RunSeconds(3.5f);
        // The same 400 is expected after both rounds, so the second hole must add no damage.
        EXPECT_EQ(Lost(part), 400);
    }
    EXPECT_EQ(part->Object().Position(), Vec2(2, 5));
}

TEST_F(FieldTest, AMirrorFieldHoldsItsLimitAndHandsThemToThePlayer) {
    EnterRange();
    const auto field = Spawn("{from: Shots/Fields/MirrorField, MagneticField: {CollectedLimit: 2}}");
    std::vector shots{EnemyShot({0, 4}, "Missile"), EnemyShot({-1, 5}), EnemyShot({1, 6}), EnemyShot({0, 9})};
    ASSERT_TRUE(RunUntil([&] { return !field; }, 4));
    // The farthest shot has to be gone. It is then dropped from the list, because the loop below
    // reads through every reference left.
    EXPECT_FALSE(shots.back());
    shots.pop_back();
    for (const auto& shot : shots) {
        EXPECT_LT(Length(shot->Object().Position()), 2);
        // Changing the layer is what makes the enemy's shots the player's.
        EXPECT_EQ(shot->Object().Layer(), Layers::Named("ShipProjectile"));
        EXPECT_GE(Length(shot->CachedRigidbody()->Velocity), 10);
    }
}

TEST_F(FieldTest, ASanctuaryStopsShotsAndFeedsTheReactorWhileTheShipIsInside) {
    const auto ship = EnterRange({{6, 63}});
    // Read before the dome exists, as the baseline for the factors below.
    const float plain = ship->Reactor()->Regeneration();
    const auto dome = Place("Shots/Fields/Sanctuary", ShipPlace);
    const std::array shots{EnemyShot({0, 0}), EnemyShot({0, 1}, "Missile")};
    RunSeconds(1.5f);
    EXPECT_EQ(Lost(ship), 0);
    EXPECT_FALSE(shots[0] || shots[1]);

    // Outside comes first and inside last, so the dome expires with the ship still in it and the
    // final check shows that the doubled rate is withdrawn.
    for (const auto& [place, factor] : {std::pair{Vec2{0, 5}, 1.f}, {ShipPlace, 2.f}}) {
        ship->Object().SetPosition(place);
        RunSeconds(0.2f);
        EXPECT_EQ(ship->Reactor()->Regeneration(), plain * factor);
    }
    ASSERT_TRUE(RunUntil([&] { return !dome; }, 8));
    EXPECT_EQ(ship->Reactor()->Regeneration(), plain);
}

TEST_F(FieldTest, ABarrierGoesWithTheShip) {
    const auto ship = EnterRange({{4, 24}});
    ship->FireMainWeapons();
    RunFrames(2);
    // The ship moves after firing, and the shot comes down its new column, so only a barrier that
    // moved along can stop it.
    ship->Object().SetPosition({6, -4});
    EnemyShot({6, 4});
    RunSeconds(1.5f);
    EXPECT_EQ(Lost(ship), 0);
}

TEST_F(FieldTest, TheBombClearsShotsWithinItsReachOnly) {
    EnterRange();
    // From the blast at the origin these lie about 5.7 and 17.5 units away.
    const auto inside = Place("Shots/Enemy/Orb", {4, 4}), outside = Place("Shots/Enemy/Orb", {9, 15});
    Place("Shots/Player/Blast1", {0, 0});
    RunSeconds(1.5f);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(outside);
}

}  // namespace

}  // namespace Korvane
