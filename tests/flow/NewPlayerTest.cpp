/*
 * Plays the game as a newcomer would, from the intro through menus, lobby, levels and hangar, by
 * means of scripts of taps and waits. Progress made in one launch is checked again after another,
 * so the tests cover what is saved as well as what is shown. The hangar test prepares the player's
 * data first, works out the expected stock and price from the catalogues, and finally flies with
 * the result. Steps within a script depend on the scene or text awaited before them.
 */
#include <gmock/gmock.h>

#include "combat/guns/GunBase.h"
#include "combat/ship/Ship.h"
#include "combat/systems/ShipSystemsController.h"
#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "core/settings/GameSettings.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "flow/map/MissionPoint.h"
#include "support/MenusTest.h"
#include "ui/hangar/cells/AttributeTexts.h"
#include "ui/hangar/cells/StorageTooltip.h"
#include "ui/hangar/cells/StorageTooltipField.h"

namespace Korvane {
namespace {

class NewPlayerTest : public MenusTest {
protected:
    // Starts the game over and waits for the main menu. The save outlives it, which is why later
    // launches in a test find a game to continue.
    void Launch() {
        Restart();
        LoadScene("intro");
        Play("await-scene main");
    }

    /// From the campaign dialog's last button down to the bottom of its frame.
    static float SpaceUnder(std::string_view button) {
        // Both values are lower edges in world units, so the result is the gap beneath the button.
        // The dialog must be open, as the widgets are used without a check.
        const float frame = World::Find("Campaign dialog/Frame")->Get<Widget>()->WorldArea().Min.y;
        return World::Find(button)->Get<Widget>()->WorldArea().Min.y - frame;
    }

    // Passing Level 1 makes Level 2 the current mission of the main chain and gives Level 1 its
    // third star.
    static void ExpectMapAfterFirstLevel() {
        EXPECT_EQ(The<MissionPoint>("Level 2")->Status(), MissionStatus::MainCurrent);
        EXPECT_TRUE(World::Find("Level 1/Stars(Clone)/Third"));
    }
};

TEST_F(NewPlayerTest, PlaysTheFirstLevelComesBackToItAndStartsAfresh) {
    Launch();
    // Without progress the menu offers neither Continue nor, inside the campaign dialog, New game.
    EXPECT_FALSE(World::Find("Continue"));
    Play("tap Modes/Campaign\n wait 1");
    EXPECT_FALSE(World::Find("New game"));
    // Measured while the dialog lacks its New game button, to be compared with the layout that has
    // it.
    const float spaceUnderPlay = SpaceUnder("Frame/Body/Play");
    Play(R"(
        tap Play
        await-scene lobby
        tap Launch
        await-scene Video
        await-scene Level 1
        autopilot on
        await-text Victory
        autopilot off
        wait 5
        tap Page/Continue
        await-scene lobby
        tap Understood
        wait 1
        tap Understood
        wait 1)");
    ExpectMapAfterFirstLevel();

    // A fresh launch shows that the result came from the save and not from objects left in memory.
    Launch();
    Play("tap Continue\n await-scene lobby\n wait 2");
    ExpectMapAfterFirstLevel();

    Launch();
    Play("tap Continue/Campaign\n wait 1");
    EXPECT_NEAR(SpaceUnder("Frame/Body/New game"), spaceUnderPlay, 1) << "the frame closes up over a missing button";
    // Keep is tried before Erase, because once the progress is erased there would be nothing left
    // to prove that Keep spares it.
    Play("tap New game\n tap Keep\n wait 1");
    EXPECT_TRUE(SaveData::Reload().IsLevelPassed("Level 1"));
    Play("tap New game\n tap Erase\n await-scene lobby");
    EXPECT_FALSE(The<MissionPoint>("Level 2")->IsAvailable());
    EXPECT_THAT(SaveData::Reload().PassedLevels, testing::IsEmpty());
}

TEST_F(NewPlayerTest, FinishesTheTutorial) {
    // Level 0 opens only after Level 1, so the tutorial needs that level passed. Level 2 is the
    // one selected at first, hence the tap on Level 0 before Launch.
    EnterLobby({"Level 1"});
    Play(R"(
        wait 1
        tap Level 0
        tap Launch
        await-scene Level 0
        autopilot on
        await-text Top left is your armour
        await-text These shoot back
        await-text Victory
        autopilot off
        wait 5
        tap Page/Continue
        await-scene lobby)");
    EXPECT_EQ(The<MissionPoint>("Level 0")->Status(), MissionStatus::SideCompleted);
}

// Counts how many components of each kind the item's blueprint takes, with the component's id as
// the index. Parts with ids 0, 0 and 2 give 2, 0, 1. The item must have a blueprint.
ComponentCounts CostOf(int item) {
    ComponentCounts cost{};
    for (const auto& component : BlueprintsDatabase::Instance().GetByItemId(item)->Components) ++cost.at(component.Id);
    return cost;
}

// The hangar displays attack multiplied by a scale of its own, so the raw catalogue value would
// not match the label.
float ShownAttack(int item) {
    constexpr auto Attack = ShipIngameAttribute::Attack;
    return Items::Instance().GetById(item)->ValueOf(Attack) * GameSettings::GetHangarScaleForAttribute(Attack);
}

TEST_F(NewPlayerTest, FitsOutTheShipInTheLobbyAndFliesTheNextLevelWithIt) {
    enum { Buckler = 20, Gatling = 41, Scattergun = 87 };
    PlayerData& player = SaveData::Instance().GetPlayerData(0);
    player.Storage = {Gatling};
    player.Components = {20, 20, 20, 20, 20};
    player.Materia = 5000;
    player.ClearNewBlueprints();
    // Level and price are read before the purchase; afterwards the same call would speak of the
    // level beyond.
    const int upgradeLevel = SaveData::Instance().GetLevelShipSystem(ShipSystemsType::MainWeapon) + 1;
    const int upgradePrice =
        ShipSystemsController::Instance()->GetPriceLevelForSystem(ShipSystemsType::MainWeapon, upgradeLevel);
    EnterLobby({"Level 1"});
    // The empty bench says what it is for, until a blueprint's components take its place.
    Play("wait 2\n tap To hangar\n await-text Choose a blueprint\n tap ScattergunBlueprint");
    EXPECT_FALSE(World::Find("Bench/Idle"));
    // The built Scattergun is worn when the Gatling is hovered, which gives the tooltip two guns
    // to compare. The right click puts the Buckler on without a drag.
    Play(R"(
        tap Build
        drag Scattergun -> NoseSlot
        tap BucklerBlueprint
        tap Build
        right-click Buckler
        hover Gatling
        wait 0.5)");
    const StorageTooltipField& attack = *The<StorageTooltip>("ItemTooltip")->Fields.at(1);
    // The total belongs to the gun in the slot and the value to the one under the pointer.
    EXPECT_EQ(attack.TotalLabel->Text(), AttributeValueText(ShownAttack(Scattergun)));
    EXPECT_EQ(attack.ValueLabel->Text(), AttributeValueText(ShownAttack(Gatling)));

    // The scattergun's first two parts, on cells 9 and 16, are both gears.
    Play(R"(
        drag Gatling -> NoseSlot
        drag Scattergun -> Deconstructor
        tap Cell9
        tap Cell16
        tap TakeApart
        tap BuyComponents
        wait 0.3
        tap Buy0
        tap CloseSpender
        tap Hangar/TopBar/Back
        tap To systems
        tap MainWeapon/Buy
        tap ShipSystems/TopBar/Back)");

    // What follows is read after a new launch, so each purchase and change of equipment must have
    // been saved.
    Launch();
    Play("tap Continue\n await-scene lobby\n wait 2");
    const PlayerData& stored = SaveData::Instance().GetPlayerData(0);
    EXPECT_EQ(stored.Equipped[3], Gatling);
    EXPECT_EQ(stored.Equipped[4], Buckler);
    // The Gatling and the Buckler are worn, and the Scattergun, which gave up its slot to the
    // Gatling, was taken apart.
    EXPECT_THAT(stored.Storage, testing::IsEmpty());
    ComponentCounts expected{};
    for (int kind = 0; kind < std::ssize(expected); ++kind) {
        // Each kind starts at 20 and pays for both builds. Kind 0 gets three back: two gears from
        // the Scattergun and one bought. If the builds took 2 and 1 of it, 20 - 2 - 1 + 3 leaves
        // 20.
        expected[kind] = 20 - CostOf(Scattergun)[kind] - CostOf(Buckler)[kind] + (kind == 0 ? 3 : 0);
    }
    EXPECT_EQ(stored.Components, expected);
    // Only the bought component and the upgrade cost materia, so building and taking apart must
    // leave it unchanged.
    EXPECT_EQ(stored.Materia, 5000 - GameSettings::MateriaToCreateComponent - upgradePrice);
    EXPECT_EQ(SaveData::Instance().GetLevelShipSystem(ShipSystemsType::MainWeapon), upgradeLevel);

    Play("tap To hangar\n wait 1");
    EXPECT_TRUE(World::Find("NoseSlot/Gatling"));
    EXPECT_TRUE(World::Find("BarrierSlot/Buckler"));
    Play("tap Hangar/TopBar/Back\n wait 0.5\n tap Launch\n await-scene Level 2");

    const auto ship = World::FindComponent<Ship>();
    ASSERT_TRUE(ship);
    const std::string gatling = Items::Instance().GetById(Gatling)->Slot().PrefabName;
    std::vector<Ref<GunBase>> guns;
    for (const auto& gun : ship->Object().GetAllInChildren<GunBase>()) {
        // Compares the beginning of the name, so a suffix added to the spawned gun does no harm.
        if (gun->Object().Name().starts_with(gatling)) guns.push_back(gun);
    }
    ASSERT_EQ(guns.size(), 1u) << "the gatling is on the ship";
    // Each shot takes a round, and the ship's guns never run dry.
    const int before = guns[0]->CountBullets();
    Play("autopilot on\n wait 8\n autopilot off");
    // The count falls as the gun fires: from 120 down to 100 would be 20 shots. At least 11 are
    // needed to pass.
    const int shots = before - guns[0]->CountBullets();
    EXPECT_GT(shots, 10) << "and it fires";
}

TEST_F(NewPlayerTest, ABrokenMainMenuEndsTheGameWithAWordRatherThanALoadingScreen) {
    Restart();
    // The intro leads on to this scene, whose unknown component makes it fail to load.
    Provide("Scenes/main", "children: [{name: Menu, NoSuchComponent: {}}]");
    LoadScene("intro");
    EXPECT_TRUE(RunUntil(Application::IsQuitting, 120));
    EXPECT_EQ(Application::QuitMessage(), "The game's content is missing or damaged.");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchComponent")));
}

TEST_F(NewPlayerTest, VisitsTheOptionsAndQuits) {
    Launch();
    Play("tap Main menu/Options\n await-text Back");
    EXPECT_FALSE(World::Find("Modes"));
    Play("pad 1\n await-text Arena\n tap Quit\n wait 0.5");
    // Quitting is delayed: half a second after the tap the game still runs, and a second later it
    // is ending.
    EXPECT_FALSE(Application::IsQuitting());
    Play("wait 1");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace Korvane
