/*
 * Plays the arena through its screens with scripted taps, keys and drags, then compares what is
 * shown with what ArenaProgress, the player's storage and the fitted guns hold. The helpers chain
 * in one order: EnterArenaLobby leads from the main menu to the lobby, Win or Lose launches from
 * there and stops at the result page, and Continue returns to the lobby. After a Restart the lobby
 * has to be entered again before anything is checked. The lobby is the scene ArenaHangar, while
 * the hangar itself opens over it as a modal.
 */
#include <gmock/gmock.h>

#include "combat/equipment/EquipmentGun.h"
#include "combat/guns/PlayerGun.h"
#include "combat/ship/Ship.h"
#include "core/catalogue/Items.h"
#include "core/player/IEquipmentProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/input/Modal.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/EquipmentGenerator.h"
#include "flow/level/GameController.h"
#include "flow/results/EndLevelCheckStrategy.h"
#include "playtest/Sight.h"
#include "support/MenusTest.h"
#include "ui/endlevel/EquipmentSection.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/cells/EquipmentCell.h"

namespace Korvane {
namespace {

using Core::Gameplay::EndLevelCheck::ArenaEndLevelCheckStrategy;
using Core::Gameplay::EndLevelCheck::CampaignEndLevelCheckStrategy;
using testing::IsEmpty;
using testing::SizeIs;

/// A run of twelve seconds against a few pods that are soon gone.
constexpr const char* ShortRun = R"(
ArenaSettings:
  Area: {Center: [0, -0.5], Bounds: [9, 26.5]}
  SpaceRangeForRoute: {Min: 0.5, Max: 1}
  MovementDurationRange: {Min: 4, Max: 4}
  PointsOnPathRange: {Min: 3, Max: 4}
  LevelDuration: 0.2
  _groups:
    - _spawnGroups:
        - {LevelProgress: 0, SpawnInterval: 1, SpawnData: [{Prefab: Enemies/Race1/Pod, Amount: 4}]})";

/// The arena as a player goes through it: from the main menu, through the lobby and a run, and back.
class ArenaScreensTest : public MenusTest {
protected:
    ArenaScreensTest() {
        Provide("Settings/ArenaSettings.data", ShortRun);
        GameManager::Instance()->TimeScaleOnFingerUp = 1;
    }

    void EnterArenaLobby() {
        LoadScene("main");
        Play("tap Modes/Arena\n await-scene ArenaHangar\n wait 1");
    }

    // Needs the lobby on screen for its tap on Launch. The autopilot plays until the victory text
    // appears and is then switched off, and the result page stays open for the checks and for
    // Continue.
    void Win() {
        Play(R"(
            tap Launch
            await-scene Arena
            autopilot on
            await-text Victory
            autopilot off
            wait 4)");
    }

    // The condition also does the work: each time it is asked it hits the ship again if the ship
    // is alive, so one that outlives a hit takes another, until the defeat text shows or 30
    // seconds are up.
    void Lose() {
        Play("tap Launch\n await-scene Arena\n wait 3");
        RunUntil(
            [] {
                const auto level = GameController::Existing();
                const auto ship = level ? level->GetLocalPlayerShip() : nullptr;
                if (ship && ship->IsAlive()) ship->Hit(1e6f);
                return Playtest::FindTextOnScreen("Defeat").has_value();
            },
            30);
        Play("wait 3");
    }

    void Continue() { Play("tap Page/Continue\n await-scene ArenaHangar\n wait 1"); }

    static ArenaProgress& Progress() { return Service<ArenaProgress>(); }
    static bool Shows(const std::string& text) { return Playtest::FindTextOnScreen(text).has_value(); }

    // Works only while the result page is open, because Rewards is used without a null check.
    // After a defeat the object is still there and simply holds no cells.
    static std::vector<EquipmentPtr> PrizesShown() {
        std::vector<EquipmentPtr> shown;
        for (const auto& cell : World::Find("Rewards")->GetAllInChildren<EquipmentCell>())
            shown.push_back(cell->Equipment);
        return shown;
    }
};

TEST_F(ArenaScreensTest, AVictoryPaysInItemsScoreAndStreakThatOutlastARestart) {
    EnterArenaLobby();
    Win();
    ASSERT_TRUE(Shows("Unique equipment found"));
    // A copy of the list, so the prizes can still be compared with what is loaded after the
    // restart.
    const auto won = Progress().GetEquipment();
    ASSERT_THAT(won, testing::Not(IsEmpty()));
    EXPECT_TRUE(won.front()->GetEquipment()->IsType(EquipmentType::Gun));
    // The dialog shows each prize with its own numbers, not the catalogue's.
    const auto shown = PrizesShown();
    ASSERT_THAT(shown, SizeIs(won.size()));
    // Compared by index, so the cells must also come in the order in which the prizes are stored.
    for (std::size_t i = 0; i < won.size(); ++i) EXPECT_EQ(shown[i]->IngameAttributes(), won[i]->Attributes);

    const int score = Progress().GetScore();
    EXPECT_GT(score, 1000);
    EXPECT_EQ(Progress().GetBestScore(), score);
    EXPECT_EQ(Progress().GetSuccessfulRunsCount(), 1);
    EXPECT_EQ(Service<PlayerDataFasade>().GetStorage().size(), won.size());
    Continue();
    EXPECT_TRUE(Shows(std::to_string(score)));

    Restart();
    EnterArenaLobby();
    EXPECT_EQ(Progress().GetScore(), score);
    EXPECT_EQ(Progress().GetSuccessfulRunsCount(), 1);
    const auto kept = Progress().GetEquipment();
    ASSERT_THAT(kept, SizeIs(won.size()));
    for (std::size_t i = 0; i < won.size(); ++i) {
        EXPECT_EQ(kept[i]->RefId, won[i]->RefId);
        EXPECT_EQ(kept[i]->Attributes, won[i]->Attributes);
    }
    EXPECT_TRUE(Shows(std::to_string(score)));
}

TEST_F(ArenaScreensTest, ADefeatWipesTheScoreTheStreakAndMostItemsButNotTheBestScore) {
    EnterArenaLobby();
    const auto settings = ArenaEquipmentSettings::LoadAsset();
    Progress().AddEquipmentRange(EquipmentGenerator(*settings)
                                     .AddEquipment(EquipmentType::Gun)
                                     .AddEquipment(EquipmentType::Gun)
                                     .AddEquipment(EquipmentType::Reactor)
                                     .AddEquipment(EquipmentType::Engine)
                                     .Generate());
    Service<PlayerDataFasade>().SetEquipped(std::vector<EquippedPair>{{1, Service<IEquipmentProvider>().GetById(1)}});
    Progress().SetScore(5000);
    // The best score differs from the score of 5000, so the check for 6000 at the end can't be met
    // by the score that the defeat wipes.
    Progress().TrySetBestScore(6000);
    Progress().IncSuccessfulRunsCount();
    Progress().IncSuccessfulRunsCount();
    Progress().Save();

    Lose();
    EXPECT_TRUE(Shows("No equipment found"));
    EXPECT_THAT(PrizesShown(), IsEmpty());
    Continue();

    Restart();
    EnterArenaLobby();
    EXPECT_EQ(Progress().GetScore(), 0);
    EXPECT_EQ(Progress().GetBestScore(), 6000);
    EXPECT_EQ(Progress().GetSuccessfulRunsCount(), 0);
    // Three of four items are gone, from storage and from the ship too.
    ASSERT_THAT(Progress().GetEquipment(), SizeIs(1));
    // Which item survives is not fixed, so its id is read here. Storage may name no other id, and
    // a slot holds either that id or -1; the id of a destroyed item in either place fails the
    // test.
    const int left = Progress().GetEquipment().front()->Id;
    for (const int id : Service<PlayerDataFasade>().GetStorage()) EXPECT_EQ(id, left);
    for (const int id : Service<PlayerDataFasade>().GetEquipped()) EXPECT_TRUE(id == -1 || id == left);
    EXPECT_TRUE(Shows("6000"));
}

TEST_F(ArenaScreensTest, APrizeFittedInTheHangarArmsTheNextRunWithItsOwnNumbers) {
    constexpr int Gatling = 41;
    EnterArenaLobby();
    // Changes a copy of the catalogue item, so that the 40 can reach the gun only through the
    // wrapped prize.
    ShipEquipment rolled = *Items::Instance().GetById(Gatling);
    rolled.SetAttributes({{.Attribute = ShipIngameAttribute::Attack, .Value = 40}});
    Progress().AddEquipmentRange(std::vector{std::make_shared<GeneratedEquipmentWrapper>(rolled)});

    Play("tap To hangar\n wait 1");
    // The prize is the only item added, so it is the first child of the storage list. The new name
    // gives the drag below something definite to take hold of.
    HangarView::Instance()->Storage.Object->Child(0).SetName("Prize");
    Play("drag Prize -> NoseSlot\n tap Hangar/TopBar/Back\n tap Launch\n await-scene Arena\n wait 3");
    Ref<EquipmentGun> fitted;
    // The ship may carry other guns, so the prize is picked out by its catalogue id; if none
    // matches, fitted stays null and the assertion below stops the test.
    for (const auto& part : World::FindComponents<EquipmentGun>()) {
        if (part->Equipment()->Id() == Gatling) fitted = part;
    }
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->Equipment()->ValueOf(ShipIngameAttribute::Attack), 40);
    ASSERT_FALSE(fitted->Guns.empty());
    for (const auto& gun : fitted->Guns) {
        // Attack is checked as damage per second, for each gun by itself. An entry with damage 4
        // and amount 2 on a delay of 0.2 would give 4 x 2 / 0.2 = 40.
        float perSecond = 0;
        for (const auto& entry : gun->Projectiles) perSecond += entry.Damage * entry.Amount / gun->ShootDelay;
        EXPECT_NEAR(perSecond, 40, 0.5f);
    }
}

// Goes from the arena to the campaign and back within one session. A prize has two ids: RefId
// names the catalogue item it was made from, and Id names the prize itself. The campaign must give
// the catalogue's own object for the first, and the arena the rolled numbers for the second.
TEST_F(ArenaScreensTest, EachModeKeepsItsOwnItemsNumbersAndLevelEndCheck) {
    EnterArenaLobby();
    Win();
    Continue();
    const auto prize = Progress().GetEquipment().front();
    const auto prizeNumbers = prize->Attributes;
    // The cast of a pointer yields null for the other mode's strategy, so a wrong one fails the
    // check instead of throwing.
    EXPECT_TRUE(dynamic_cast<ArenaEndLevelCheckStrategy*>(&Service<IEndLevelCheckStrategy>()));

    Play(
        "tap Top/Menu\n tap Exit\n tap Frame/Confirm\n await-scene main\n tap Modes/Campaign\n tap Play\n await-scene "
        "lobby");
    EXPECT_TRUE(dynamic_cast<CampaignEndLevelCheckStrategy*>(&Service<IEndLevelCheckStrategy>()));
    EXPECT_THAT(Service<PlayerDataFasade>().GetStorage(), IsEmpty());
    const auto original = Items::Instance().GetById(prize->RefId);
    EXPECT_EQ(Service<IEquipmentProvider>().GetById(prize->RefId), original);
    EXPECT_NE(original->IngameAttributes(), prizeNumbers);

    Play("tap Top/Menu\n tap Exit\n tap Frame/Confirm\n await-scene main\n tap Modes/Arena\n await-scene ArenaHangar");
    EXPECT_TRUE(dynamic_cast<ArenaEndLevelCheckStrategy*>(&Service<IEndLevelCheckStrategy>()));
    EXPECT_EQ(Service<IEquipmentProvider>().GetById(prize->Id)->IngameAttributes(), prizeNumbers);
}

// Escape and the pad's cancel go back one step at a time, and whatever is open keeps the lobby behind it from the
// player: no launch, no hangar, by pointer, keys or pad.
TEST_F(ArenaScreensTest, TheLobbyGoesBackOneStepAtATimeAndNothingBehindTheTopmostTakesInput) {
    EnterArenaLobby();
    const auto onTop = [] { return Modal::Topmost() ? Modal::Topmost()->Object().Name() : std::string("the lobby"); };
    for (const char* back : {"key Escape", "pad 1"}) {
        // Each step starts from what the step before left open, so their order matters. The second
        // tries to reach the lobby through the open menu and must change nothing. The last returns
        // to the bare lobby, where the round for the pad begins.
        const std::pair<std::string, std::string> steps[] = {
            {"key Escape", "LobbyMenu(Clone)"},
            {"tap Launch\n tap To hangar\n key H\n pad 4", "LobbyMenu(Clone)"},
            {"tap OpenOptions", "Options page"},
            {back, "LobbyMenu(Clone)"},
            {"tap Exit", "Confirmation"},
            {back, "LobbyMenu(Clone)"},
            {back, "the lobby"},
            {"tap To hangar", "Hangar"},
            {back, "the lobby"},
        };
        for (const auto& [action, shown] : steps) {
            Play(action + "\n wait 1");
            EXPECT_EQ(onTop(), shown) << back << " after " << action;
        }
    }
    // A launch that got through from behind a modal would have changed the scene.
    EXPECT_EQ(Scenes::ActiveName(), "ArenaHangar");
}

}  // namespace
}  // namespace Korvane
