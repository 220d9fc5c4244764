/*
 * Fires super weapons, mounted guns and equipped items at targets and checks damage, charges,
 * cooldowns and what is left once an effect ends. EnterRange gives the ship, optionally with items
 * as pairs of slot and id, and Relaunch starts afresh between rounds of a loop. GunOf finds one of
 * the ship's own guns, while Mount hangs a gun written as text on the ship. Much of the proof lies
 * in timing, so the waits within a test depend on one another.
 */
#include "combat/beams/ContinuousRailgun.h"
#include "combat/beams/ElectroCurve.h"
#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/fields/TimeEffect.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/ProjectileAspects.h"
#include "combat/superweapons/DamageBoosterGun.h"
#include "combat/superweapons/EnergyToShieldsGun.h"
#include "combat/superweapons/FromBaseGun.h"
#include "combat/superweapons/SingleInstanceGun.h"
#include "support/ArsenalTest.h"

namespace Korvane {

namespace {

using enum ShipSystemsType;
constexpr std::pair BigReactor{6, 63};

class SuperWeaponTest : public ArsenalTest {
protected:
    // The result of the search is dereferenced at once, so the ship must carry a gun of this type.
    static Ref<GunBase> GunOf(ShipSystemsType type) {
        return *std::ranges::find(PlayerShip()->Guns, type, [](const auto& gun) { return gun->SystemType(); });
    }

    // Mount needs a ship in play, as the gun becomes a child of it. The two frames let the gun
    // start before the test uses it.
    template <class T>
    Ref<T> Mount(const std::string& yaml) {
        Provide("Mounted", yaml);
        const auto gun = Instantiate(Assets::Require<Template>("Mounted"), PlayerShip()->Object())->Get<T>();
        RunFrames(2);
        return gun;
    }
};

TEST_F(SuperWeaponTest, EachLevelOfEachButtonHurtsMoreSpendsOneChargeAndLeavesTheShipAsItWas) {
    for (const auto& [system, button] :
         {std::pair{Lighting, "Lighting"}, {Ray, "Ray"}, {EnergyBomb, "EnergyBomb"}, {Mines, "Mines"}}) {
        float weaker = 0;
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", button, level));
            Relaunch();
            // Upgrade adds levels instead of setting one, so only the difference from the saved
            // level is passed: at level 3 with 2 saved, it is 1.
            Upgrade(system, level - SaveData::Instance().GetLevelShipSystem(system));
            const auto ship = EnterRange();
            const auto target = Target(ShipPlace + Vec2{0, 5});
            // Gathers what a weapon may change for a while. The lambda reads the values anew on
            // each call, so the copy made before the tap can be compared with the state five
            // seconds later.
            const auto state = [&] {
                return std::tuple{ship->Velocity, ship->MaxSpeed, Level()->TimeScale(), GunOf(MainWeapon)->GetDamage()};
            };
            const auto before = state();
            const int charges = GunOf(system)->CountBullets();

            auto player = Player();
            player.Tap(player.Locate(fmt::format("SuperWeapons/{}", button)));
            RunSeconds(5);

            // The bar rises with each level of a system and returns to 0 for the next one.
            EXPECT_GT(Lost(target), weaker);
            EXPECT_EQ(GunOf(system)->CountBullets(), charges - 1);
            EXPECT_EQ(state(), before);
            weaker = Lost(target);
        }
    }
}

TEST_F(SuperWeaponTest, TheRaySlowsTheShipAndEndsEvenIfTheShipDies) {
    Upgrade(Ray);
    Upgrade(Resurrection);
    const auto ship = EnterRange();
    const float velocity = ship->Velocity;
    // Two charges, so that a lack of them can't be why the second request makes no beam. That
    // request must not use one up either, since the last one below needs it.
    GunOf(Ray)->SetCountBullets(2);
    Request(Ray);
    RunSeconds(0.5f);
    Request(Ray);
    EXPECT_LT(ship->Velocity, velocity);
    EXPECT_EQ(Count<MegaBeam>(), 1);

    ship->Kill();
    // Long enough for the death, the revival and the end of the beam. The velocity must be exactly
    // the old one, so the slowdown is neither left on nor taken back twice.
    RunSeconds(5);
    ASSERT_TRUE(ship->IsAlive());
    EXPECT_EQ(ship->Velocity, velocity);
    EXPECT_EQ(Count<MegaBeam>(), 0);
    Request(Ray);
    EXPECT_EQ(Count<MegaBeam>(), 1);
}

TEST_F(SuperWeaponTest, AHeldBeamEndsOnReleaseAndThenCoolsDown) {
    EnterRange();
    const auto gun = Mount<SingleInstanceGun>(
        "SingleInstanceGun: {ShootDelay: 2, KeepLocalSpace: true, Projectiles: {Prefab: Shots/Player/Ray1}}");
    int refusals = 0;
    gun->OnCooldownNotReadySignal.AddListener(this, [&] { ++refusals; });
    gun->Fire();
    RunSeconds(1);
    gun->HoldFire();
    // Only 1 of the 2 seconds of ShootDelay has passed, so this call is refused and signalled
    // once. Nor may it be kept for later: no beam exists at 2.5 seconds, after the cooldown is
    // over.
    gun->Fire();
    RunSeconds(1.5f);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Count<MegaBeam>(), 0);
}

TEST_F(SuperWeaponTest, ASeriesCutShortByDeathDoesNotJamTheGun) {
    Upgrade(Mines);
    Upgrade(Resurrection);
    const auto ship = EnterRange();
    Request(Mines);
    // The ship dies after the series has begun but before it is complete, which the counts below
    // put at more than 0.4 seconds.
    RunSeconds(0.2f);
    ship->Kill();
    RunSeconds(9);
    Request(Mines);
    RunSeconds(0.4f);
    // A full series makes 3 and then 6. Exact counts also show that nothing of the broken series
    // is still around or carries on.
    EXPECT_EQ(Count<Exploder>(), 3);
    RunSeconds(1);
    EXPECT_EQ(Count<Exploder>(), 6);
}

TEST_F(SuperWeaponTest, ACallToBaseIsCutToItsCap) {
    EnterRange();
    // The cap of 3 is no multiple of the 2 rockets in a volley, so the second volley has to be
    // cut: 2 + 2 would be 4.
    const auto gun = Mount<FromBaseGun>(
        "FromBaseGun: {MaximumActiveProjectiles: 3, SpawnLine: [5, -3], Projectiles: {Prefab: Shots/Player/Rocket, "
        "Amount: 2}}");
    gun->Fire();
    RunSeconds(1);
    EXPECT_EQ(Count<Missile>(), 3);
    EXPECT_EQ(World::FindComponent<Missile>()->Object().Position().y, -3);
}

TEST_F(SuperWeaponTest, BoostersCompoundAndEachTakesItsOwnFactorBack) {
    const auto ship = EnterRange();
    const float plain = GunOf(MainWeapon)->GetDamage();
    const auto booster = Assets::Require<Template>("Player Ship/Systems/Booster");
    Instantiate(booster, ship->Object());
    // The boost is measured after 4 seconds, when it has reached its full factor, and that value
    // is the unit for the checks below.
    RunSeconds(4);
    const float factor = GunOf(MainWeapon)->GetDamage() / plain;
    EXPECT_GT(factor, 1);
    const auto second = Instantiate(booster, ship->Object());
    // Counted from the first booster, the checks fall at 5, 11 and 15 seconds, and the second
    // booster starts at 4. So both act at 5, only the second at 11, and none at 15. Dividing by
    // its own factor lets a booster leave without disturbing the other.
    for (const auto& [wait, expected] : {std::pair{1.f, factor * factor}, {6.f, factor}, {4.f, 1.f}}) {
        RunSeconds(wait);
        EXPECT_FLOAT_EQ(GunOf(MainWeapon)->GetDamage(), plain * expected);
    }
    EXPECT_FALSE(second);
}

TEST_F(SuperWeaponTest, ABoostersDelayFactorWaitsForTheGunsNextTimersAndIsTakenBack) {
    EnterRange()->FireMainWeapons();
    const auto gun = GunOf(MainWeapon);
    const float delay = gun->ShootDelay;
    const auto target = Target(ShipPlace + Vec2{0, 6});
    const auto lostIn = [&](float seconds) {
        const float before = Lost(target);
        RunSeconds(seconds);
        return Lost(target) - before;
    };
    // The first second is left out, so that the firing has settled before the plain rate is
    // measured.
    RunSeconds(1);
    const float plain = lostIn(3);
    ASSERT_GT(plain, 0);
    // A DamageMultiplier of 1 keeps the damage of a shot as it was, so a change in the loss could
    // come only from the rhythm.
    Mount<DamageBoosterGun>(
        "{from: Player Ship/Systems/Booster, children: [{name: Gun, DamageBoosterGun: {Duration: 4.5, "
        "DamageMultiplier: 1, AtackDelayMultiplier: 0.5}}]}");
    RunSeconds(0.5f);
    EXPECT_NEAR(lostIn(3), plain, plain * 0.1f) << "the running rhythm stays";
    // About 3.5 seconds in, within the Duration of 4.5, the delay is already halved although the
    // target still loses at the old rate; a faster rhythm would have nearly doubled the loss. Two
    // seconds later the booster is over and the delay is whole again.
    EXPECT_FLOAT_EQ(gun->ShootDelay, delay * 0.5f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(gun->ShootDelay, delay);
    EXPECT_NEAR(lostIn(3), plain, plain * 0.1f);
}

TEST_F(SuperWeaponTest, BeamItemsDealTheAttackThatTheCatalogueStates) {
    for (const auto& [slot, id, attack] : {std::tuple{2, 33, 24.f}, {3, 43, 30.f}, {3, 45, 44.f}}) {
        Relaunch();
        const auto ship = EnterRange({{slot, id}});
        const auto target = Target(ShipPlace + Vec2{0, 6});
        // The ship's own gun and the item's share the type MainWeapon, so a damage above 4 picks
        // out the item's. The search must succeed, as its result is used unchecked.
        const auto item = std::ranges::find_if(
            ship->Guns, [](const auto& gun) { return gun->GetDamage() > 4 && gun->SystemType() == MainWeapon; });
        (*item)->Fire();
        RunSeconds(13);
        // The average over 13 seconds may be off by 8 percent, which for an attack of 24 is 1.92
        // either way.
        EXPECT_NEAR(Lost(target) / 13, attack, attack * 0.08f) << id;
    }
}

TEST_F(SuperWeaponTest, ArcCoilsWaitForATarget) {
    EnterRange({{2, 33}})->FireMainWeapons();
    Target(ShipPlace + Vec2{5, 12});
    // RunUntil gives false when the time runs out, so this passes if no arc appears for a whole
    // second while the target is too far away.
    EXPECT_FALSE(RunUntil([] { return Count<ElectroCurve>() > 0; }, 1));
}

TEST_F(SuperWeaponTest, StrikeItemsReachEnemiesThatTheForwardGunsMiss) {
    for (const int id : {81, 82, 83, 84, 86}) {
        Relaunch();
        const auto ship = EnterRange({{5, id}, BigReactor});
        // All four stand well to the sides, out of the line of the forward guns. One of them
        // losing more than 10 is enough, since the items strike in different places.
        const std::array targets{Target({-6, -2}), Target({6, -2}), Target({-3.5f, 1}), Target({3.5f, 1})};
        ship->FireMainWeapons();
        RunSeconds(5);
        EXPECT_TRUE(std::ranges::any_of(targets, [](const auto& target) { return Lost(target) > 10; })) << id;
    }
}

TEST_F(SuperWeaponTest, TheChronoBrakeSlowsTheLevelForAWhile) {
    EnterRange({{7, 73}, BigReactor})->FireMainWeapons();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Level()->TimeScale(), 0.5f);
    EXPECT_EQ(Count<TimeEffect>(), 1);
    RunSeconds(6);
    EXPECT_FLOAT_EQ(Level()->TimeScale(), 1);
    EXPECT_EQ(Count<TimeEffect>(), 0);
}

TEST_F(SuperWeaponTest, AnEnergyTransferEndsAtAFullShieldOrAfterItsDuration) {
    const auto ship = EnterRange({BigReactor});
    const auto shield = Spawn("from: Equipment/Base/Shield")->Get<EquipmentShield>();
    shield->TryAcceptStats(ShipIngameAttribute::Shield, 30);
    ship->SetShield(shield);
    // A Duration of 2 is the longest a transfer may take; the two calls at the end reach either
    // this limit or the full shield.
    const auto gun = Mount<EnergyToShieldsGun>("EnergyToShieldsGun: {Duration: 2, Projectiles: {Amount: 1}}");
    const auto transfer = [&](float rate, float seconds) {
        // An empty shield and a full reactor give both transfers the same start.
        shield->SetValue(0);
        ship->Reactor()->RestoreAll();
        gun->TransferRate = rate;
        gun->Fire();
        // The trigger is released at once, yet the transfer must go on by itself until one of its
        // two ends.
        gun->HoldFire();
        EXPECT_TRUE(gun->IsTransfering);
        RunSeconds(seconds);
        EXPECT_FALSE(gun->IsTransfering);
        return shield->CurrentValue();
    };
    EXPECT_NEAR(transfer(0.1f, 2.2f), ship->Reactor()->Energy() * 0.1f, 0.5f);
    // At the high rate the shield reaches its 30 and ends the transfer within half a second, long
    // before the Duration.
    EXPECT_EQ(transfer(1, 0.5f), 30);
}

}  // namespace

}  // namespace Korvane
