/*
 * Drives a level and checks what the HUD makes of the ship's state: bars, alarm, super weapon
 * charges, system dials and the boss bar. Each test first sets up the saved player data it depends
 * on, then enters an empty level, and then changes the ship, posts an event or calls a view
 * directly. Bars that glide to their value are read after some seconds, while labels, charges and
 * the alarm are read at once. Several tests walk a table of cases within a single level, so state
 * carries over from row to row.
 */
#include "combat/guns/GunBase.h"
#include "core/records/SaveData.h"
#include "core/timers/DummyTimer.h"
#include "engine/input/Input.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"
#include "support/LevelTest.h"
#include "ui/hud/BossHpBarView.h"
#include "ui/hud/DamageIndicatorView.h"
#include "ui/hud/ShipBarBaseView.h"
#include "ui/hud/ShipUIController.h"
#include "ui/hud/SystemBarView.h"
#include "ui/widgets/TweenProgressBar.h"

namespace Korvane {
namespace {

class HudTest : public LevelTest {
protected:
    static Ref<ShipUIController> Hud() { return World::FindComponent<ShipUIController>(); }

    // Counts by the child's own active flag, so charges that are present but switched off are left
    // out. The weapon's button must exist, since the result of the search is used unchecked.
    static int LitCharges(const std::string& weapon) {
        return static_cast<int>(std::ranges::count_if(
            World::Find("SuperWeapons/" + weapon)->Children(),
            [](auto child) { return child->Name().starts_with("Charge") && child->IsActiveSelf(); }));
    }
};

TEST_F(HudTest, HealthBarFollowsTheShipAndTheAlarmSoundsOnlyOnDroppingBelowTheThreshold) {
    EnterEmptyLevel();
    // The order of the rows matters: 0.14 after 0.2 crosses the threshold and flashes, 0.1 is
    // already below it and stays quiet, and 0.3 climbs back above it so that the last 0.14 can
    // flash again.
    const struct {
        float Share;
        bool Flashes;
    } changes[] = {{0.2f, false}, {0.14f, true}, {0.1f, false}, {0.3f, false}, {0.14f, true}};
    for (const auto& [share, flashes] : changes) {
        PlayerShip()->SetCurrentHealth(share * PlayerShip()->MaxHealth);
        // The alarm is read before the wait, which gives the bar time to settle and the flash time
        // to end before the next row.
        EXPECT_EQ(Hud()->DamageIndicator->TargetSprite->IsEnabled(), flashes) << share;
        RunSeconds(3.5f);
        EXPECT_NEAR(Hud()->HpView->Bar->Value(), share, 1e-4) << share;
    }
}

TEST_F(HudTest, BarsRoundHalvesToEvenAndShowEmptyWithoutAMaximum) {
    EnterEmptyLevel();
    const auto bar = Hud()->HpView;
    bar->CounterLabel = Spawn("Label: {}")->Get<Label>();
    // Halves go to the even neighbour, so 37.5 reads 38 but 36.5 reads 36, while the fill keeps
    // the unrounded share. A maximum of 0 must give an empty bar and not a division by zero, and a
    // negative value counts as 0.
    const struct {
        float Value, Max, Fill;
        const char* Text;
    } cases[] = {{37.5f, 100, 0.375f, "38 / 100"},
                 {36.5f, 100, 0.365f, "36 / 100"},
                 {0, 0, 0, "0 / 0"},
                 {-7, 2.5f, 0, "0 / 2.5"}};
    for (const auto& [value, max, fill, text] : cases) {
        bar->SetValues(value, max, false);
        EXPECT_FLOAT_EQ(bar->Bar->Value(), fill) << text;
        EXPECT_EQ(bar->CounterLabel->Text(), text);
    }
}

TEST_F(HudTest, ABarStandsEmptyForWhatTheShipLacks) {
    // The slots are emptied before the level begins, so the ship starts with nothing fitted.
    std::ranges::fill(SaveData::Instance().GetPlayerData(0).Equipped, PlayerData::EmptySlot);
    EnterEmptyLevel();
    for (const char* bar : {"Gauges/Energy", "Gauges/Shield"}) {
        const auto object = World::Find(bar);
        ASSERT_TRUE(object && object->IsActiveInHierarchy()) << bar << " is hidden";
        EXPECT_EQ(object->Get<ShipBarBaseView>()->Bar->Value(), 0) << bar;
    }
}

TEST_F(HudTest, ASecondFingerFiresASuperWeaponWhileTheFirstFliesOn) {
    SaveData::Instance().SystemLevelEnergyShield = 2;
    EnterEmptyLevel();
    EXPECT_FALSE(World::Find("SuperWeapons/Mines"));
    ASSERT_EQ(LitCharges("EnergyShield"), 2);

    using enum TouchEvent::Kind;
    const Vec2 button = Player().Locate("SuperWeapons/EnergyShield");
    // Frames run after each event, so the game handles one touch before the next is posted.
    const auto touch = [&](int finger, TouchEvent::Kind what, Vec2 point) {
        Input::Post(TouchEvent{what, finger, point});
        RunFrames();
    };
    touch(0, Down, {270, 60});
    const Vec2 start = PlayerShip()->Object().Position();
    // The first finger climbs from y 61 to 100 at a fixed x, and the second presses and lets go in
    // between, at passes 10 and 20.
    for (int i = 0; i < 40; ++i) {
        if (i == 10) touch(1, Down, button);
        if (i == 20) touch(1, Up, button);
        touch(0, Move, {270, 61 + i});
    }

    EXPECT_TRUE(PlayerShip()->ImmuneToDamage);
    EXPECT_EQ(LitCharges("EnergyShield"), 1);
    // Had the ship followed the second finger to the button, it would have moved sideways.
    EXPECT_NEAR(PlayerShip()->Object().Position().x, start.x, 0.1f);
    EXPECT_GT(PlayerShip()->Object().Position().y, start.y + 1);
}

TEST_F(HudTest, ChargesLightWholeSharesOfTheMagazine) {
    SaveData::Instance().SystemLevelEnergyShield = 0;
    EnterEmptyLevel();
    // The rows fit a share of max / 6 in whole numbers, at least 1, with a begun share lit as
    // well: for 7 of 14 a share is 2, which makes three full ones and a begun one, so 4 are lit.
    const struct {
        int Count, Max, Lit;
    } cases[] = {{12, 12, 6}, {7, 14, 4}, {1, 12, 1}, {0, 12, 0}, {-1, 6, 0}, {2, 2, 2}};
    for (const auto& [count, max, lit] : cases) {
        EventManager::Instance()->PostNotification(EVENT_TYPE::UI_INIT_SUPER_WEAPON, nullptr,
                                                   EventParam::List(ShipSystemsType::EnergyShield, count, max));
        EXPECT_EQ(LitCharges("EnergyShield"), lit) << count << " of " << max;
    }
}

TEST_F(HudTest, SystemDialsShowTheirItemsAndCountWholeSecondsDownToReady) {
    enum { DecoyLauncher = 70, FissionCell = 68, HoundMissiles = 82 };
    auto& slots = SaveData::Instance().GetPlayerData(0).Equipped;
    slots[5] = HoundMissiles;
    slots[6] = FissionCell;
    slots[7] = DecoyLauncher;
    EnterEmptyLevel();
    const auto dial = [](const char* name) {
        return World::Find(std::string("Systems/") + name)->Get<SystemBarView>();
    };
    EXPECT_EQ(dial("System1")->Icon->SpriteName(), "Items/HoundMissiles");
    // The item in slot 6 gets no dial of its own, so the one in slot 7 takes the second dial.
    EXPECT_EQ(dial("System2")->Icon->SpriteName(), "Items/DecoyLauncher");

    const auto missiles = PlayerShip()->GetSystem(ShootMode::Alternative1);
    const auto seconds = dial("System1")->CounterLabel;
    // The finger stays down for the rest of the test, which keeps the ship shooting.
    Player().Down(Screen::Size() / 2.f);
    ASSERT_TRUE(RunUntil([&] { return missiles->IsCooldown(); }, 2));
    RunFrames();
    EXPECT_TRUE(seconds->Object().IsActiveSelf());
    EXPECT_EQ(seconds->Text(), "6");
    // With less than 0.4 seconds left the dial must still read 1, which shows that it rounds up
    // and not to the nearest second.
    ASSERT_TRUE(RunUntil([&] { return missiles->ShootTimer->TimeLeft() < 0.4f; }, 7));
    EXPECT_EQ(seconds->Text(), "1");
}

TEST_F(HudTest, BossBarWaitsHiddenThenFollowsTheBoss) {
    EnterEmptyLevel();
    const auto bar = BossHpBarView::Instance();
    EXPECT_FALSE(World::Find("Boss/Frame"));

    // The maximum comes first, as the later health is shown as a share of it: 200 / 800 = 0.25.
    // The second that follows lets the bar fade in and its fill arrive.
    bar->Initialize(800);
    bar->SetVisible(true);
    bar->UpdateHealth(200);
    RunSeconds(1);
    EXPECT_EQ(bar->Object().Get<Widget>()->Alpha, 1);
    EXPECT_FLOAT_EQ(bar->Object().GetInChildren<TweenProgressBar>()->Value(), 0.25f);
}

}  // namespace
}  // namespace Korvane
