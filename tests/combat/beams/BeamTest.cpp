/*
 * Fires beams of enemies and players in a simulated scene and checks the damage, the line's points
 * and the lifetime that follow. A test enters the range, spawns a weapon or a shot from scene
 * text, runs the clock for a set time and compares the health lost.
 */
#include "combat/beams/Beam.h"
#include "combat/beams/ElectroCurve.h"
#include "engine/effects/MaterialOnHit.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "support/ArsenalTest.h"

namespace Korvane {

namespace {

class BeamTest : public ArsenalTest {
protected:
    /// An enemy's weapon that has just been told to fire.
    Ref<GunBase> OpenFire(const std::string& weapon, Vec2 place) {
        const auto gun = Spawn(fmt::format("{{from: Weapons/Enemy/{}, position: [{}, {}]}}", weapon, place.x, place.y))
                             ->Get<GunBase>();
        // The gun exists for 1.1 seconds before its order, so the times in the tests count from
        // Fire and not from the spawn.
        RunSeconds(1.1f);
        gun->Fire();
        return gun;
    }

    // Makes a shot without a gun, so the damage has to be handed to it here.
    Ref<ProjectileBase> Shoot(const std::string& yaml, float damage) {
        const auto shot = Spawn(yaml)->Get<ProjectileBase>();
        shot->Initialize(damage, {0, 1}, {0, 0}, 0);
        return shot;
    }
};

TEST_F(BeamTest, EnemyWeaponsWarnForASecondAndThenDealTheirDamage) {
    // The number is the total dealt as a multiple of the gun's own damage. For GammaBeam with a
    // damage of 10, a loss from 20.9 to 23.1 passes.
    for (const auto& [weapon, secondsOfDamage] : {std::pair{"Beam", 0.9f},
                                                  {"ParticleBeam", 1.8f},
                                                  {"Lightning", 1.f},
                                                  {"GammaBeam", 2.2f},
                                                  {"Railgun", 1.f},
                                                  {"Prespawned", 1.f}}) {
        SCOPED_TRACE(weapon);
        Relaunch();
        const auto ship = EnterRange();
        const auto gun = OpenFire(weapon, {0, 5});
        // Stops just short of the one-second warning. The 2.6 seconds after it bring the total to
        // 3.55, enough for the longest entry, which needs 1 + 2.2.
        RunSeconds(0.95f);
        EXPECT_EQ(Lost(ship), 0);
        RunSeconds(2.6f);
        EXPECT_NEAR(Lost(ship) / gun->GetDamage(), secondsOfDamage, 0.11f);
    }
}

TEST_F(BeamTest, ABoltThatMissesIsMeasuredFromItsGun) {
    EnterRange();
    const auto line = OpenFire("Lightning", {7, 12}).As<Lightning>()->Line;
    RunSeconds(1.2f);
    ASSERT_TRUE(line->IsEnabled());
    // With nothing hit, the line ends 50 units straight below the gun: 12 - 50 = -38.
    EXPECT_LT(Distance(line->Points.at(1), {7, -38}), 0.01f);
    RunSeconds(1);
    EXPECT_FALSE(line->IsEnabled());
}

TEST_F(BeamTest, AShipThatSlipsOutOfABurningBeamStopsGlowing) {
    const auto ship = EnterRange();
    OpenFire("ParticleBeam", {0, 5});
    RunSeconds(1.5f);
    const auto scorch = ship->Object().GetInChildren<MaterialOnHit>();
    ASSERT_TRUE(scorch);
    const auto glow = scorch->Object().Get<EffectSettings>();
    EXPECT_TRUE(glow->IsVisible());
    // The beam is still burning when the ship leaves: its 1.8 seconds of damage begin at 1, and
    // the last check comes at 1.8.
    ship->Object().SetPosition(ShipPlace + Vec2{6, 0});
    RunSeconds(0.3f);
    EXPECT_FALSE(glow->IsVisible()) << "the scorch burns on with the beam elsewhere";
}

TEST_F(BeamTest, AHatchLetsOutAWaveForEachOrder) {
    EnterRange()->DeactivateCollider();
    // OpenFire gave the first order in this same frame, so two enemies show that neither order was
    // dropped.
    OpenFire("Spawner", {0, 15})->Fire();
    RunSeconds(1.5f);
    EXPECT_EQ(Count<EnemyBase>(), 2);
}

TEST_F(BeamTest, ARailStopsAtItsFirstOrLastHitAndFades) {
    EnterRange();
    for (const bool through : {false, true}) {
        const auto near = Target({0, 4}), far = Target({0, 9}), aboveScreen = Target({0, 20.8f});
        const auto rail = Shoot(fmt::format("{{from: Shots/Player/Rail, Railgun: {{HitThrought: {}}}}}", through), 30);
        // No time has run since the shot was made, so the rail must deal its damage within Shoot.
        EXPECT_EQ(Lost(near), 30);
        EXPECT_EQ(Lost(far), through ? 30 : 0);
        EXPECT_EQ(Lost(aboveScreen), 0);
        // The line ends about 1.1 below the centre of the last target it hit: at 2.9 for the one
        // at 4, at 7.9 for the one at 9.
        EXPECT_NEAR(rail.As<Railgun>()->TargetLineRenderer->Points.at(1).y, through ? 7.9f : 2.9f, 0.25f);
        // Otherwise the second round would also meet the targets of the first.
        for (const auto& target : {near, far, aboveScreen}) target->Dispose();
        RunSeconds(0.5f);
        EXPECT_FALSE(rail);
    }
}

TEST_F(BeamTest, AContinuousLineIsHarmlessUntilItActivates) {
    EnterRange();
    const auto target = Target({0, 5});
    Shoot("{LineRenderer: {}, ContinuousRailgun: {HitMask: [Enemy], ActivationDelay: 1}}", 40);
    RunSeconds(0.95f);
    EXPECT_EQ(Lost(target), 0);
    RunSeconds(2);
    // Active from 1 to 2.95 seconds at 40 damage a second, the line deals about 78.
    EXPECT_NEAR(Lost(target), 80, 4);
}

TEST_F(BeamTest, AnArcPassesOverOthersToItsTarget) {
    EnterRange();
    // Both targets lie on the line y = 2x through the origin, so the nearer one is in the way of
    // an arc from there.
    const auto between = Target({2, 4}), target = Target({5, 10});
    Shoot("from: Shots/Player/Arc", 12).As<ElectroCurve>()->Activate(target);
    EXPECT_EQ(Lost(between), 0);
    EXPECT_EQ(Lost(target), 12);

    const auto idle = Shoot("{from: Shots/Player/Arc, ElectroCurve: {HitIfNoTarget: false}}", 12).As<ElectroCurve>();
    // With no target and HitIfNoTarget off there is nothing to strike, and the arc must remove
    // itself.
    idle->Activate(nullptr);
    RunSeconds(0.3f);
    EXPECT_FALSE(idle);
}

TEST_F(BeamTest, TrailsBurnWhatComesInBehindTheirHead) {
    for (const auto* trail :
         {"{from: Shots/Enemy/ArcLash, Body: {Velocity: [0, 10]}}",
          R"({layer: EnemyHazard, Body: {IsKinematic: true, Velocity: [0, 10]}, BoxCollider: {}, TrailRenderer: {},
                                  ElectricBeam: {Trail: ., Damage: 50}})"}) {
        SCOPED_TRACE(trail);
        Relaunch();
        const auto ship = EnterRange();
        const auto head = Spawn(trail);
        head->SetPosition({5, -15});
        RunSeconds(1.2f);
        // The head has climbed 12 units, from -15 to -3, so the ship is put at -6, on the stretch
        // it has already passed.
        ship->Object().SetPosition(head->Position() - Vec2{0, 3});
        RunSeconds(0.2f);
        // At 50 damage a second, 0.2 seconds cost 10.
        EXPECT_NEAR(Lost(ship), 10, 2);
    }
}

}  // namespace

}  // namespace Korvane
