/*
 * Puts the player's ship through touch steering, locking, firing, damage, repair and revival, and
 * checks its state after measured stretches of game time. Upgrades and most settings are made
 * before Launch, so the ship starts with them, while difficulty, key binding and game mode are
 * also changed in flight to show that they take effect at once. Input goes in as posted events and
 * is seen only when frames run, which is why posts are followed by RunFrames or RunSeconds.
 */
#include "support/ShipTest.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/guns/GunBase.h"
#include "combat/ship/ShipController.h"
#include "core/events/SignalProvider.h"
#include "core/settings/UserSettings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {
namespace {

using enum GameDifficulty;

// Tests think in world units, but touch events carry screen positions, so the point is converted
// through the main camera. Nothing happens until the next frame runs.
void Touch(TouchEvent::Kind what, Vec2 worldPoint) {
    Input::Post(TouchEvent{what, 0, Camera::Main()->WorldToScreen(worldPoint)});
}

TEST_F(ShipTest, KeepsItsOffsetFromTheDraggedFingerWithoutOvershooting) {
    const auto ship = Launch();
    // A finger close below the ship is given more room, from 0.5 to 2.5 units, while a distance of
    // 5 is kept. With a grip of 0.5 the finger goes from y - 0.5 to y + 2.5, and the ship must
    // settle at y + 5.
    for (auto [grip, kept] : {std::pair{0.5f, 2.5f}, {5.f, 5.f}}) {
        const Vec2 finger = ship->Object().Position() - Vec2{0, grip};
        // The finger goes down slightly lower and then moves to its place, so that the drag has
        // begun before the long move.
        Touch(TouchEvent::Kind::Down, finger - Vec2{0, 0.1f});
        RunFrames();
        Touch(TouchEvent::Kind::Move, finger);
        RunFrames();
        for (int frame = 0; frame < 15; ++frame) {
            // A real finger trembles.
            Touch(TouchEvent::Kind::Move, finger + Vec2{frame % 2 * 0.01f, 3});
            RunFrames();
            // Checked in each frame, because a ship that shot past and came back would still pass
            // the final check.
            EXPECT_LT(ship->Object().Position().y, finger.y + 3 + kept + 0.05f);
        }
        EXPECT_NEAR(ship->Object().Position().y, finger.y + 3 + kept, 0.1) << grip;

        Touch(TouchEvent::Kind::Up, finger + Vec2{0, 3});
        RunFrames(3);
        EXPECT_FALSE(ship->IsMoving());
    }
}

TEST_F(ShipTest, ALockedShipObeysOnlyScripts) {
    const auto ship = Launch();
    ship->Lock();
    ship->TransmitMove({1, 0}, true);
    ship->TransmitSlowDown(true);
    EXPECT_TRUE(ship->IsLocked());
    // The same move as above, but with false as its second argument, gets through the lock.
    ship->TransmitMove({1, 0}, false);
    EXPECT_TRUE(ship->IsMoving());
}

TEST_F(ShipTest, AutofireResumesOnlyWhenEveryHoldOnInputIsReleased) {
    const auto ship = Launch();
    // Holds are counted: after two, the first release must leave the guns silent, and only the
    // second lets them fire again.
    ship->Controller()->SetIgnoreInput(true);
    ship->Controller()->SetIgnoreInput(true);
    ship->StopFireAll();
    for (const bool firing : {false, true}) {
        ship->Controller()->SetIgnoreInput(false);
        RunFrames();
        EXPECT_EQ(ship->Guns.front()->IsActive, firing);
    }
}

/// Shots of the main guns from now on.
class ShotCounter : public Tracked, public IListener {
public:
    // Counting starts with construction, so a counter made after Launch misses earlier shots.
    ShotCounter() { EventManager::Instance()->AddListener(EVENT_TYPE::PLAYER_GUN_SHOT, this); }
    void OnEvent(EVENT_TYPE, Ref<Component> sender, const EventParam&) override {
        // Relies on the order of ShipSystemsType: whatever stands up to and including PlasmaGun
        // counts as a main gun. An enumerator inserted before it would be counted too.
        Shots += sender.As<GunBase>()->SystemType() <= ShipSystemsType::PlasmaGun;
    }

    int Shots = 0;
};

TEST_F(ShipTest, WithoutAutofireTheMainGunsFireWhileAFireKeyIsHeld) {
    UserSettings::Instance().UseAutofire = false;
    // A reference, so that the binding changed further down reaches the live settings and not a
    // copy.
    auto& profile = UserSettings::Instance().InputProfile;
    Launch();
    ShotCounter counter;
    RunSeconds(1);
    EXPECT_EQ(counter.Shots, 0) << "nothing fires by itself";

    // Returns the shots made while the key was down. Two frames pass after the release before the
    // count is taken, so that the release has been handled; one more second must then add nothing.
    const auto holdFor = [&](KeyCode key, float seconds) {
        counter.Shots = 0;
        Input::Post(KeyEvent{key, true});
        RunSeconds(seconds);
        Input::Post(KeyEvent{key, false});
        RunFrames(2);
        const int shots = counter.Shots;
        RunSeconds(1);
        EXPECT_EQ(counter.Shots, shots) << "the guns hold fire once " << KeyName(key) << " is let go";
        return shots;
    };
    for (const KeyCode key : {KeyCode::Space, KeyCode::Mouse1}) EXPECT_GE(holdFor(key, 1), 3) << KeyName(key);

    profile.Fire = KeyCode::F;
    EXPECT_EQ(holdFor(KeyCode::Space, 1), 0) << "Space is no longer bound";
    EXPECT_GE(holdFor(KeyCode::F, 1), 3);
}

TEST_F(ShipTest, WithoutAutofireEveryTapOfTheFireKeyFiresAShotEvenDuringTheCooldown) {
    UserSettings::Instance().UseAutofire = false;
    Launch();
    ShotCounter counter;
    for (int tap = 1; tap <= 3; ++tap) {
        // Each tap lasts one frame, and the second comes well inside the cooldown of the shot that the first made.
        Input::PostPress(KeyCode::Space);
        // Two frames are enough for the first tap to fire, and short enough for the next tap to
        // fall within the cooldown.
        RunFrames(2);
        const int before = counter.Shots;
        EXPECT_GT(before, 0);
        Input::PostPress(KeyCode::Space);
        // The tap is long over when the cooldown ends, so a new shot within this time shows that
        // the tap was remembered.
        RunSeconds(0.4f);
        const int after = counter.Shots;
        EXPECT_GT(after, before) << "tap " << tap;
        RunSeconds(0.5f);
        EXPECT_EQ(counter.Shots, after) << "the guns hold fire once the tap's shot is made";
        counter.Shots = 0;
    }
}

TEST_F(ShipTest, DamageScalesWithDifficulty) {
    const auto ship = Launch();
    // A hit of 10 costs 5, 10 or 13, which are factors of 0.5, 1 and 1.3. Health is refilled each
    // time, so the losses don't add up.
    for (auto [difficulty, lost] : {std::pair{Easy, 5.f}, {Normal, 10.f}, {Hard, 13.f}}) {
        UserSettings::Instance().Difficulty = difficulty;
        ship->SetCurrentHealth(ship->MaxHealth);
        ship->Hit(10);
        EXPECT_FLOAT_EQ(ship->MaxHealth - ship->Health(), lost);
    }
}

TEST_F(ShipTest, RammingHurtsTheShipAndKillsTheEnemy) {
    const auto ship = Launch();
    // With the guns off and 999 health on the enemy, only the contact can account for its death.
    ship->SetDontFire(true);
    const auto enemy = Spawn(
        "layer: Enemy\nSpriteRenderer: {Sprite: Ship/Decoy}\nBody: {}\nCircleCollider: {}\n"
        "EnemyBase: {MaxHealth: 999, DamageOnPlayerContact: 18}");
    enemy->SetPosition(ship->Object().Position());
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(ship->Health(), ship->MaxHealth - 18);
    EXPECT_FALSE(enemy);
}

TEST_F(ShipTest, RepairsInTenthsOfASecond) {
    const auto ship = Launch();
    ship->SetCurrentHealth(30);
    ship->Repair(1);
    // Three whole tenths fit into 0.38 seconds, and each restores 10: 30 becomes 60. The second
    // that follows would bring far more than 40, so it also checks that repair stops at full
    // health.
    RunSeconds(0.38f);
    EXPECT_FLOAT_EQ(ship->Health(), 60);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ship->Health(), 100);
}

TEST_F(ShipTest, RevivesCleanOnceForEachLifeAndIsThenLost) {
    Upgrade(ShipSystemsType::Resurrection, 2);
    Upgrade(ShipSystemsType::EnergyShield, 3);
    const auto ship = Launch();
    int losses = 0;
    // Counts final losses only; the two deaths that are followed by a revival must not raise it.
    SignalProvider::OnPlayedDeathSignal().AddListener(this, [&](Ref<Ship>) { ++losses; });

    for (int life = 0; life < 2; ++life) {
        // Dies with the flash on and the shield up.
        ship->Hit(1);
        Request(ShipSystemsType::EnergyShield);
        ASSERT_TRUE(ship->EnergyShield()->IsVisible);
        ship->Kill();
        ASSERT_TRUE(RunUntil([&] { return ship->IsAlive(); }, 5));

        EXPECT_FLOAT_EQ(ship->HealthProgress(), 0.75f);
        EXPECT_FALSE(ship->Object().FindChild("Highlight")->Get<SpriteRenderer>()->IsEnabled());
        EXPECT_TRUE(ship->ImmuneToDamage);
        // The protection still holds right after the revival and must have run out 2.1 seconds
        // later. The next round, and the last hit below, need a ship that can be hurt again.
        RunSeconds(2.1f);
        EXPECT_FALSE(ship->ImmuneToDamage);
    }
    EXPECT_EQ(losses, 0);
    // Both lives are spent, so this death is final and is announced exactly once.
    ship->Hit(1000);
    EXPECT_EQ(losses, 1);
}

TEST_F(ShipTest, HasNoSecondLifeInTheArena) {
    Upgrade(ShipSystemsType::Resurrection);
    const auto ship = Launch();
    EXPECT_TRUE(ship->CanRevive());
    // The same ship with the same life left gives another answer, so CanRevive must look at the
    // mode when it is called.
    GameManager::Instance()->Mode = GameManager::GameMode::Arena;
    EXPECT_FALSE(ship->CanRevive());
}

TEST_F(ShipTest, LootRefillsLivesAndShieldChargesUpToTheirLimits) {
    Upgrade(ShipSystemsType::Resurrection, 2);
    Upgrade(ShipSystemsType::EnergyShield);
    const auto ship = Launch();
    ship->SetLives(1);
    // Three pickups on top of one life would make 4, but the upgrade level of 2 is the limit.
    Collect("Resurrection", 3);
    EXPECT_EQ(ship->Lives(), 2);
    EXPECT_EQ(ship->EnergyShield()->CurrentBullets(), 1);
    Collect("EnergyShield", 3);
    EXPECT_EQ(ship->EnergyShield()->CurrentBullets(), 2);
}

}  // namespace
}  // namespace Korvane
