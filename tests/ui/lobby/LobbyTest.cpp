/*
 * Plays through the lobby with scripted taps, keys and pad buttons, and checks which layer
 * receives them. The map lies at the bottom, and the hangar, the upgrades, the menu and the story
 * notes open over it. A press must reach the topmost layer and nothing behind it, so many checks
 * ask OnTop() for the layer in front or compare the active scene. Other tests follow the story
 * notes: when they appear, how they close, and what happens when their file is broken.
 */
#include <gmock/gmock.h>

#include "core/storage/JsonAssets.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "flow/level/SceneController.h"
#include "playtest/Sight.h"
#include "support/MenusTest.h"
#include "ui/hangar/workshop/MateriaSpender.h"
#include "ui/lobby/MissionsPanelView.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Korvane {
namespace {

using LobbyTest = MenusTest;

// Gives an empty reference when no note is open, which the tests use as a check in itself.
Ref<StoryNotificationView> OpenNote() { return World::FindComponent<StoryNotificationView>(); }

TEST_F(LobbyTest, StartWaitsForTheMapAndThenLoadsTheLevelOnce) {
    EnterLobby({"Level 1"});
    int loads = 0;
    Scenes::Loaded().AddListener(GameManager::Instance().Get(), [&](const std::string&, LoadMode) { ++loads; });
    // Called right after entering, while the map is not ready yet. The start must be held back,
    // not carried out in the next two seconds.
    MissionsPanelView::Instance()->OnStartClick();
    RunSeconds(2);
    ASSERT_EQ(loads, 0);

    // Four requests to start come in close succession, by key, tap, key and pad, and must lead to
    // one load.
    Input::PostPress(KeyCode::Return);
    Play("tap Launch\n key Return\n pad 0\n wait 3");
    EXPECT_EQ(Scenes::ActiveName(), "Level 2");
    EXPECT_EQ(loads, 1);
}

TEST_F(LobbyTest, TheKeyThatClosesSomethingOverTheMapDoesNotStartALevel) {
    // The lobby shows the notes of the level played last, so this is set before entering.
    SceneController::LastLevelPlayed() = "Level 2";
    EnterLobby({"Level 1", "Level 2"});
    Play("wait 2\n key DownArrow\n key Return\n wait 1");
    EXPECT_FALSE(OpenNote());
    // Escape opens the menu and Return closes it. The same press must not also reach the map,
    // where Return starts a level.
    Play("key Escape\n wait 1\n key Return\n wait 2");
    EXPECT_FALSE(World::Find("LobbyMenu(Clone)"));
    EXPECT_EQ(Scenes::ActiveName(), "lobby");
}

std::string OnTop() { return Modal::Topmost() ? Modal::Topmost()->Object().Name() : "the map"; }

TEST_F(LobbyTest, EscapeAndThePadsCancelGoBackOneLayerAtATime) {
    for (const char* back : {"key Escape", "pad 1"}) {
        // Marked as new again in each round, so that the announcement is the first layer over the
        // hangar.
        SaveData::Instance().GetPlayerData(0).NewBlueprints = {87};
        EnterLobby();
        // Each step pairs an action with the layer that must then be in front. Going back from the
        // spender leads to the hangar and only a second press to the map, so a press that closed
        // two layers would fail at once.
        const auto steps = {std::pair{"wait 2\n tap To hangar", "NewBlueprints"},
                            {back, "Hangar"},
                            {"tap BuyComponents", "Spender"},
                            {back, "Hangar"},
                            {back, "the map"},
                            {"tap To systems", "ShipSystems"},
                            {back, "the map"},
                            {"tap Menu", "LobbyMenu(Clone)"},
                            {"tap OpenOptions", "Options page"},
                            {back, "LobbyMenu(Clone)"},
                            {"tap Exit", "Confirmation"},
                            {back, "LobbyMenu(Clone)"},
                            {back, "the map"}};
        for (const auto& [action, shown] : steps) {
            Play(std::string(action) + "\n wait 1");
            EXPECT_EQ(OnTop(), shown) << back << " after " << action;
        }
        EXPECT_EQ(Scenes::ActiveName(), "lobby");
    }
    Play("key Escape\n wait 1");
    EXPECT_EQ(OnTop(), "LobbyMenu(Clone)") << "only over the map itself does Escape open the menu";
}

TEST_F(LobbyTest, ADialogOrPanelShutsOutEverythingBehindIt) {
    SaveData::Instance().ClearNewBlueprints();
    PlayerData& player = SaveData::Instance().GetPlayerData(0);
    player.Storage = {39};
    player.Equipped[3] = 41;
    EnterLobby();
    Play("wait 2\n tap To hangar\n tap BuyComponents\n wait 0.5");
    // Copies, since the player is a reference and would change along with the save.
    const auto fitted = player.Equipped;
    const auto storage = player.Storage;

    // The gun on the ship into the bin, an item onto the ship by a right click, and the pad's build and leave.
    Play(
        "drag NoseSlot/Gatling -> Deconstructor\n right-click PulseCannon\n wait 0.5\n pad 2\n pad 4\n key H\n wait 1");
    EXPECT_EQ(player.Equipped, fitted);
    EXPECT_EQ(player.Storage, storage);
    EXPECT_EQ(OnTop(), "Spender");
    // Repeats one of the refused gestures with the panel closed. Without it, the checks above
    // could pass because the click never worked at all.
    Play("key Escape\n wait 1\n right-click PulseCannon\n wait 0.5");
    EXPECT_NE(player.Storage, storage) << "the hangar takes the same right click once the panel is closed";

    // And a note over the map takes the launch keys and button for itself.
    SceneController::LastLevelPlayed() = "Level 2";
    EnterLobby({"Level 1", "Level 2"});
    // The note takes a while to open. The launch is tried only once it is there, or it would start
    // the level.
    ASSERT_TRUE(RunUntil([] { return bool(OpenNote()); }, 10));
    Play("wait 0.5\n tap Launch\n key H\n wait 1");
    EXPECT_EQ(Scenes::ActiveName(), "lobby");
    EXPECT_EQ(OnTop(), "StoryNotificationPanel(Clone)");
}

// What opens over the options of the menu belongs to them: a list takes its choice by pointer and by keys, and the
// screen that waits for a key keeps the tabs behind it from the pointer.
TEST_F(LobbyTest, TheMenusOptionsTakeTheirListsAndHoldTheTabsWhileAKeyIsAwaited) {
    EnterLobby();
    const auto choice = [] { return The<Label>("Difficulty/Choice/Value")->Text(); };
    Play("wait 2\n key Escape\n wait 1\n tap OpenOptions\n wait 1\n tap Difficulty/Choice\n wait 0.5");
    Play("tap-text Hard\n wait 0.5");
    EXPECT_EQ(choice(), "Hard") << "the pointer";
    // The first Return opens the list on Hard, the arrow goes up to Normal, and the second Return
    // takes it.
    for (const char* key : {"Return", "UpArrow", "Return"}) Play(std::string("key ") + key + "\n wait 0.3");
    EXPECT_EQ(choice(), "Normal") << "the keys";
    EXPECT_EQ(OnTop(), "Options page");

    // The click is the key it waits for, and nothing else.
    Play("tap Controls tab\n wait 1\n tap Fire/Key\n wait 0.5\n tap Audio tab\n wait 0.5");
    // The tap on the Audio tab is taken as the awaited key, so it is written down as Mouse0 and
    // the Controls tab stays in view.
    ASSERT_TRUE(Playtest::FindObjectOnScreen("Fire/Key")) << "the tab behind took the pointer";
    EXPECT_EQ(The<Label>("Fire/Key/Label")->Text(), "Mouse0");
    EXPECT_EQ(OnTop(), "Options page");
}

TEST_F(LobbyTest, TheKeysStartOnTheUpgradesFromTheirFirstSystem) {
    EnterLobby();
    Play("wait 2\n tap To systems\n wait 1");
    // Stops here if nothing is hovered, as the next lines look into the object.
    ASSERT_TRUE(Interface::Hovered());
    EXPECT_TRUE(Interface::Hovered()->IsInside(*World::Find("Cards/MainWeapon"))) << Interface::Hovered()->Path();
    Play("key DownArrow\n wait 0.2");
    EXPECT_TRUE(Interface::Hovered()->IsInside(*World::Find("Cards"))) << Interface::Hovered()->Path();
}

TEST_F(LobbyTest, ReturnDismissesTheNewBlueprintsAtOnce) {
    SaveData::Instance().GetPlayerData(0).NewBlueprints = {87};
    EnterLobby();
    Play("wait 2\n tap To hangar\n wait 1");
    ASSERT_EQ(OnTop(), "NewBlueprints");
    Play("key Return\n wait 1");
    EXPECT_EQ(OnTop(), "Hangar");
}

TEST_F(LobbyTest, NotesAfterALevelComeInTurnAndOnlyOnce) {
    SceneController::LastLevelPlayed() = "Level 1";
    EnterLobby({"Level 1"});
    for (const char* key : {"Level1Debrief1", "Level1Debrief2"}) {
        // Each note gets up to ten seconds to appear, and the second comes only after the first is
        // dismissed.
        RunSeconds(10);
        ASSERT_TRUE(OpenNote());
        EXPECT_EQ(OpenNote()->TextLabel->Text(), Localization::Get(key));
        Tap("Understood");
    }
    RunSeconds(1);
    EXPECT_FALSE(OpenNote());

    // A second visit after the same level must stay silent, as its notes have been read.
    EnterLobby({"Level 1"});
    RunSeconds(5);
    EXPECT_FALSE(OpenNote());
}

TEST_F(LobbyTest, ANoteInALevelClosesByItselfAndOneLeftBehindIsKeptForLater) {
    // This note belongs to Level 2, so it must not open in the lobby but wait until that level is
    // played.
    StoryNotificationView::TryShow("Level 2", false);
    EnterLobby();
    RunSeconds(3);
    EXPECT_FALSE(OpenNote());

    Play("level Level 2\n down 0.5 0.2");
    ASSERT_TRUE(RunUntil([] { return bool(OpenNote()); }, 10));
    // In a level the note has no button to dismiss it, so only its own duration can close it.
    EXPECT_FALSE(World::Find("Understood"));
    RunSeconds(OpenNote()->ActiveDuration + 0.5f);
    EXPECT_FALSE(OpenNote());
}

// A slip in the notes costs the notes, once, at its line; the lobby and the levels go on without them.
TEST_F(LobbyTest, BrokenNotesAreOneErrorAtTheirLineAndNoNotes) {
    // The second line lacks the colon after IconId. Both the lobby and the direct request below
    // need the notes, yet the mistake must be reported once.
    ContentFiles::Provide("StoryNotifications.json",
                          "[\n  {\"StringId\": \"Level1Debrief1\", \"IconId\" 1, \"SceneName\": \"Level 1\"}\n]");
    SceneController::LastLevelPlayed() = "Level 1";
    EnterLobby({"Level 1"});
    StoryNotificationView::TryShow("Level 2", false);
    RunSeconds(10);
    EXPECT_FALSE(OpenNote());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("StoryNotifications.json:2: malformed")));
}

TEST_F(LobbyTest, EveryNoteHasItsText) {
    const auto notes = LoadJsonAsset<std::vector<StoryNotificationView::StoryNotification>>("StoryNotifications");
    // A text equal to its key counts as missing here.
    for (const auto& note : notes.value()) EXPECT_NE(Localization::Get(note.StringId), note.StringId);
}

}  // namespace
}  // namespace Korvane
