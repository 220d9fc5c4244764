/*
 * Plays levels through their interface: the pause menu, its question before leaving, and the
 * dialogs that end a level in defeat, victory or the arena. The tests act by taps, keys and posted
 * input events, wait in game time, and then compare the active scene, the time scale, the widgets
 * on show and the saved materia. Levels are entered anew inside the loops, while the saved data
 * lives on from pass to pass, so some passes clear what the one before has left there.
 */
#include "combat/debris/ComponentShard.h"
#include "core/records/SaveData.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/text/Label.h"
#include "flow/results/VictoryController.h"
#include "playtest/Sight.h"
#include "support/LevelTest.h"
#include "ui/dialogs/IngameMenuView.h"
#include "ui/endlevel/CampaignEndlevelDialogView.h"

namespace Korvane {
namespace {

class LevelInterfaceTest : public LevelTest {
protected:
    LevelInterfaceTest() {
        Provide("Scenes/lobby", "children: []");
        Provide("Scenes/main", "children: []");
    }

    void Tap(std::string_view name) { Player().Tap(Player().Locate(name)); }
    // Gives up after 5 seconds and returns false, so a scene that never comes fails the check
    // instead of hanging the test.
    bool Reaches(std::string_view scene) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, 5);
    }

    static bool Reads(std::string_view text) { return Playtest::FindTextOnScreen(text).has_value(); }
    static int Menus() { return static_cast<int>(World::FindComponents<IngameMenuView>().size()); }
    // Compares the whole object name, so an instantiated widget has to be asked for with its
    // "(Clone)" ending.
    static int Showing(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(
            World::FindComponents<Widget>(), [&](Ref<Widget> widget) { return widget->Object().Name() == name; }));
    }
    // The button must exist, since the search result is used unchecked; call this once the end
    // dialog is open.
    static bool CanContinue() { return World::Find("Page/Continue")->Get<Button>()->IsEnabled(); }
    // The label has to begin with a number, or std::stoi throws.
    static int Figure(std::string_view name) { return std::stoi(World::Find(name)->Get<Label>()->Text()); }

    /// Materia adrift where it is at once collected: at the ship, or at the border of the station's salvage.
    static void DropMateria(int count, Vec2 at) {
        for (int i = 0; i < count; ++i) {
            Instantiate(Assets::Load<Template>("Loot/MateriaShard"), at, 0, ComponentShard::Parent())
                ->Get<MateriaShard>()
                ->Initialize({0, 0});
        }
    }
};

TEST_F(LevelInterfaceTest, ResizingLosingFocusAndPullingOutAPadMidLevelDoNoHarm) {
    EnterLevel("Level 1");
    Input::Post(PadConnectionEvent{.Id = 0, .Connected = true, .Name = "Pad"});
    // The stick is pushed fully and no event ever centres it, so it is the disconnection below
    // that has to bring the axis back to 0.
    Input::Post(PadAxisEvent{PadAxis::LeftX, 1});
    RunSeconds(0.5f);
    ASSERT_EQ(Input::Axis("Horizontal"), 1);

    Screen::SetWindowSize({1280, 720});
    RunSeconds(0.5f);
    Application::SetFocus(false);
    RunSeconds(1);
    Application::SetFocus(true);
    Input::Post(PadConnectionEvent{.Id = 0, .Connected = false});
    RunSeconds(0.5f);

    EXPECT_EQ(Input::Axis("Horizontal"), 0) << "a pulled-out stick lets go";
    // Measured after the half second above, so that what is left of the earlier flight does not
    // count as drifting.
    const Vec2 before = PlayerShip()->Object().Position();
    RunSeconds(1);
    EXPECT_LT(Distance(PlayerShip()->Object().Position(), before), 0.5f) << "nothing flies the ship on";
    EXPECT_TRUE(Playtest::FindObjectOnScreen("Pause")) << "the interface fits the new window";
    Tap("Pause");
    EXPECT_TRUE(World::FindComponent<IngameMenuView>());
}

TEST_F(LevelInterfaceTest, ReviveSpendsALifeAndTheLastDeathLeadsThroughDefeatToTheLobbyWithHalfTheMateria) {
    SaveData::Instance().SystemLevelResurrection = 0;
    EnterEmptyLevel();
    const int before = SaveData::Instance().GetPlayerData(0).Materia;
    // The same reference serves for both deaths, as the ship revives in place and is not replaced
    // by a new one.
    const auto ship = PlayerShip();
    EXPECT_EQ(Showing("Life(Clone)"), 1);
    DropMateria(7, ship->Object().Position());
    RunSeconds(0.5f);

    ship->Hit(1e6f);
    // Waits for the immunity after the revival to end as well, otherwise the second hit would not
    // kill.
    ASSERT_TRUE(RunUntil([&] { return ship->IsAlive() && !ship->ImmuneToDamage; }, 10));
    EXPECT_EQ(Showing("Life(Clone)"), 0);
    EXPECT_FALSE(Level()->HasLevelEnded());

    // No life is left now, so this death ends the level.
    ship->Hit(1e6f);
    Player().AwaitText("Defeat");
    Player().AwaitText("-50%");
    RunSeconds(1);
    EXPECT_EQ(Figure("Materia/Value"), 7) << "the dialog shows all that was collected, and the mark beside it";
    ASSERT_TRUE(CanContinue());
    // Escape opens no menu over the end, and goes on as the dialog's one button does.
    Player().Press(KeyCode::Escape);
    EXPECT_EQ(Menus(), 0);
    EXPECT_EQ(Showing("Won"), 0);
    EXPECT_TRUE(Reaches("lobby"));
    EXPECT_FALSE(GameManager::Instance()->IsShowLevelEnded());
    // Compared with the balance from before the level, so whatever the save held at the start does
    // not matter: 7 / 2 gives 3.
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia - before, 3) << "half of 7, rounded down";
}

TEST_F(LevelInterfaceTest, EveryWayOfClosingTheMenuResumesTheGameOnce) {
    EnterEmptyLevel();
    const std::function<void()> ways[] = {[&] { Player().Press(KeyCode::Escape); }, [&] { Tap("Continue"); },
                                          [&] {
                                              // Escape right after the tap has to open a fresh
                                              // menu, which the last Escape then closes. Were the
                                              // early key swallowed, the last one would open a
                                              // menu and the count below would be 1.
                                              Tap("Continue");
                                              Player().Press(KeyCode::Escape);
                                              RunSeconds(0.5f);
                                              Player().Press(KeyCode::Escape);
                                          }};
    for (const auto& close : ways) {
        Player().Press(KeyCode::Escape);
        RunSeconds(0.5f);
        ASSERT_EQ(Menus(), 1);
        EXPECT_EQ(Time::Scale(), 0);

        close();
        RunSeconds(0.5f);
        ASSERT_EQ(Menus(), 0);
        EXPECT_EQ(Time::Scale(), 1);

        // A resumed clock is not enough: the ship must also obey the finger again, so an upward
        // drag has to lift it.
        const float before = PlayerShip()->Object().Position().y;
        Player().Drag({200, 100}, {200, 150});
        EXPECT_GT(PlayerShip()->Object().Position().y, before + 0.5f);
    }
}

TEST_F(LevelInterfaceTest, LeavingThroughTheMenuAsksFirstAndLeavesNothingPaused) {
    for (const auto& [button, scene] : {std::pair{"ToLobby", "lobby"}, {"Exit", "main"}}) {
        EnterEmptyLevel();
        // The worst moment to leave at: the ship is dead, and the defeat is on its way.
        PlayerShip()->Hit(1e6f);
        Tap("Pause");
        Tap(button);
        Tap("Decline");
        // Long enough for the pending defeat to come through if declining had let the game run on
        // behind the menu.
        RunSeconds(3);
        ASSERT_EQ(Scenes::ActiveName(), "Level 99");

        // Declining closed just the question, so the menu is still open and its button can be
        // tapped again.
        Tap(button);
        Tap("Confirm");
        EXPECT_TRUE(Reaches(scene));
        // Leaves time for anything still pending from the dead ship to disturb the new scene
        // before the clock is checked.
        RunSeconds(2);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(GameManager::Instance()->IsShipMovedOnStart());
    }
}

TEST_F(LevelInterfaceTest, EscapeOnTheQuestionAnswersNoAndTheGameStaysPaused) {
    Provide("Scenes/ArenaHangar", "children: []");
    for (const std::string level : {"Level 99", "Arena"}) {
        if (level == "Arena") {
            EnterLevel(level);
        } else {
            EnterEmptyLevel();
        }
        // Taken once per level, so the health has to hold through both passes below, including the
        // half second of play after the menu closes.
        const float health = PlayerShip()->CurrentHealth();
        for (const KeyCode no : {KeyCode::Escape, KeyCode::JoystickButton1}) {
            Player().Press(KeyCode::Escape);
            RunSeconds(0.5f);
            // Two steps down move the focus to the button that leads to the lobby, and Return
            // presses it.
            for (const KeyCode key : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Return}) Player().Press(key);
            RunSeconds(0.5f);
            ASSERT_EQ(Modal::Topmost()->Object().Name(), "Confirmation");
            // The focus starts on the refusal, so a second Return by mistake does not leave the
            // level.
            EXPECT_EQ(Interface::Hovered()->Name(), "Decline");
            Player().Press(no);
            RunSeconds(1);
            // The key must close one layer and no more: the question goes, the menu under it stays
            // and the clock remains at 0.
            EXPECT_EQ(Modal::Topmost()->Object().Name(), "IngameMenu(Clone)") << level;
            EXPECT_EQ(Interface::Hovered()->Name(), "ToLobby") << "the focus goes back to what asked";
            EXPECT_EQ(Menus(), 1);
            EXPECT_EQ(Time::Scale(), 0);
            EXPECT_EQ(PlayerShip()->CurrentHealth(), health) << "the fight went on behind the menu in " << level;
            // Closes the menu too, so that the next key starts from a running game.
            Player().Press(KeyCode::Escape);
            RunSeconds(0.5f);
            EXPECT_EQ(Menus(), 0);
            EXPECT_EQ(Time::Scale(), 1);
        }
        EXPECT_EQ(Scenes::ActiveName(), level);
    }
}

// Its one way on is its main action and its way back at once.
TEST_F(LevelInterfaceTest, ReturnEscapeOrThePadsCancelLeaveTheEndDialogAtOnce) {
    for (const auto& [isVictory, title] : {std::pair{false, "Defeat"}, {true, "Victory"}}) {
        for (const KeyCode key : {KeyCode::Return, KeyCode::Escape, KeyCode::JoystickButton1}) {
            EnterEmptyLevel();
            Level()->EndLevel(isVictory);
            Player().AwaitText(title);
            // The title appears before the button is enabled, so the key is held back until the
            // dialog accepts it.
            ASSERT_TRUE(RunUntil(CanContinue, 5));
            Player().Press(key);
            EXPECT_TRUE(Reaches("lobby")) << title << " " << int(key);
            // A victory may leave new blueprints in the save, which outlives the level; they are
            // cleared before the next pass.
            SaveData::Instance().ClearNewBlueprints();
        }
    }
}

TEST_F(LevelInterfaceTest, VictoryRevealsStarsAndBonusBeforeThePlayerMayGoOn) {
    // Both passes win the same level on the same save, so the first earns the blueprint and the
    // second is a replay that must announce none.
    for (const bool isFirstTime : {true, false}) {
        EnterEmptyLevel("[]", "Level 3");
        Level()->EndLevel(true);
        // Early in the reveal the title already stands there while the button is still locked.
        RunSeconds(0.8f);
        EXPECT_TRUE(Reads("Victory"));
        EXPECT_FALSE(CanContinue());

        ASSERT_TRUE(RunUntil(CanContinue, 3));
        EXPECT_EQ(Showing("Won"), 3);
        EXPECT_EQ(Showing("Bonus"), 1);
        EXPECT_TRUE(Reads("100 %"));
        EXPECT_EQ(World::FindComponents<ComponentTotalCellView>().size(), 10);
        EXPECT_EQ(Reads("New blueprints"), isFirstTime);
        EXPECT_EQ(Reads("Pulse Cannon"), isFirstTime);
        // Without this the replay could announce the blueprint of the first pass again.
        SaveData::Instance().ClearNewBlueprints();
    }
}

TEST_F(LevelInterfaceTest, TheDialogShowsTheMateriaThatTheLevelPays) {
    // Three pieces caught by the ship and four that reach the station, which salvages every other one; then two more
    // reach it once the level is over. That makes 3 + 2; three stars add half of it, rounded up, and a defeat pays half
    // of it, rounded down.
    for (const auto& [isVictory, paid] : {std::pair{false, 2}, {true, 8}}) {
        EnterEmptyLevel();
        const int before = SaveData::Instance().GetPlayerData(0).Materia;
        const Vec2 station = World::Find("Borders/Down")->Position();
        DropMateria(3, PlayerShip()->Object().Position());
        DropMateria(4, station);
        RunSeconds(0.5f);
        Level()->EndLevel(isVictory);
        DropMateria(2, station);
        // No text is awaited here, so the dialog is looked for first; the button is asked about
        // only when there is one.
        ASSERT_TRUE(RunUntil([] { return World::FindComponent<EndlevelDialogView>() && CanContinue(); }, 5));
        RunSeconds(1);

        EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia - before, paid) << isVictory;
        // The same 5 under either outcome: the dialog shows what was collected, and the bonus or
        // the mark beside it explains the difference from what is paid.
        EXPECT_EQ(Figure("Materia/Value"), 5) << isVictory;
        if (isVictory) {
            EXPECT_EQ(Figure("Materia/Value") + Figure("Bonus/Amount"), paid);
        } else {
            EXPECT_TRUE(Reads("-50%"));
        }
    }
}

// The arena differs from a campaign level in two ways checked here: the ship shows no lives, and
// both outcomes lead back to the arena's own hangar instead of the lobby.
TEST_F(LevelInterfaceTest, TheArenaDialogLetsThePlayerGoOnAfterEitherOutcome) {
    Provide("Scenes/ArenaHangar", "children: []");
    for (const auto& [isVictory, text] : {std::pair{true, "Unique equipment found"}, {false, "No equipment found"}}) {
        EnterLevel("Arena");
        EXPECT_FALSE(World::Find("Ship/Lives"));
        Level()->EndLevel(isVictory);
        Player().AwaitText(text);
        EXPECT_TRUE(Reads(isVictory ? "Victory" : "Defeat"));
        ASSERT_TRUE(RunUntil(CanContinue, 3));
        Tap("Continue");
        EXPECT_TRUE(Reaches("ArenaHangar"));
    }
}

}  // namespace
}  // namespace Korvane
