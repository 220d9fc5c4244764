#include <gmock/gmock.h>

#include "core/storage/JsonAssets.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "flow/level/SceneController.h"
#include "support/MenusTest.h"
#include "ui/hangar/workshop/MateriaSpender.h"
#include "ui/lobby/MissionsPanelView.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Korvane {
namespace {

using LobbyTest = MenusTest;

Ref<StoryNotificationView> OpenNote() { return World::FindComponent<StoryNotificationView>(); }

TEST_F(LobbyTest, StartWaitsForTheMapAndThenLoadsTheLevelOnce) {
    EnterLobby({"Level 1"});
    int loads = 0;
    Scenes::Loaded().AddListener(GameManager::Instance().Get(), [&](const std::string&, LoadMode) { ++loads; });
    MissionsPanelView::Instance()->OnStartClick();
    RunSeconds(2);
    ASSERT_EQ(loads, 0);

    Input::PostPress(KeyCode::Return);
    Play("tap Launch\n key Return\n pad 0\n wait 3");
    EXPECT_EQ(Scenes::ActiveName(), "Level 2");
    EXPECT_EQ(loads, 1);
}

TEST_F(LobbyTest, TheKeyThatClosesSomethingOverTheMapDoesNotStartALevel) {
    SceneController::LastLevelPlayed() = "Level 2";
    EnterLobby({"Level 1", "Level 2"});
    Play("wait 2\n key DownArrow\n key Return\n wait 1");
    EXPECT_FALSE(OpenNote());
    Play("key Escape\n wait 1\n key Return\n wait 2");
    EXPECT_FALSE(World::Find("LobbyMenu(Clone)"));
    EXPECT_EQ(Scenes::ActiveName(), "lobby");
}

TEST_F(LobbyTest, EscapeClosesTheComponentShopBeforeItOpensTheMenu) {
    SaveData::Instance().ClearNewBlueprints();
    EnterLobby();
    Play("wait 2\n tap To hangar\n tap BuyComponents\n wait 0.5");
    const auto shop = World::FindComponent<MateriaSpender>();
    ASSERT_TRUE(shop->IsOpen());

    Play("key Escape\n wait 1");
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(World::Find("LobbyMenu(Clone)"));
    Play("key Escape\n wait 1");
    EXPECT_TRUE(World::Find("LobbyMenu(Clone)"));
}

TEST_F(LobbyTest, NotesAfterALevelComeInTurnAndOnlyOnce) {
    SceneController::LastLevelPlayed() = "Level 1";
    EnterLobby({"Level 1"});
    for (const char* key : {"Level1Debrief1", "Level1Debrief2"}) {
        RunSeconds(10);
        ASSERT_TRUE(OpenNote());
        EXPECT_EQ(OpenNote()->TextLabel->Text(), Localization::Get(key));
        Tap("Understood");
    }
    RunSeconds(1);
    EXPECT_FALSE(OpenNote());

    EnterLobby({"Level 1"});
    RunSeconds(5);
    EXPECT_FALSE(OpenNote());
}

TEST_F(LobbyTest, ANoteInALevelClosesByItselfAndOneLeftBehindIsKeptForLater) {
    StoryNotificationView::TryShow("Level 2", false);
    EnterLobby();
    RunSeconds(3);
    EXPECT_FALSE(OpenNote());

    Play("level Level 2\n down 0.5 0.2");
    ASSERT_TRUE(RunUntil([] { return bool(OpenNote()); }, 10));
    EXPECT_FALSE(World::Find("Understood"));
    RunSeconds(OpenNote()->ActiveDuration + 0.5f);
    EXPECT_FALSE(OpenNote());
}

TEST_F(LobbyTest, EveryNoteHasItsText) {
    const auto notes = LoadJsonAsset<std::vector<StoryNotificationView::StoryNotification>>("StoryNotifications");
    for (const auto& note : notes.value()) EXPECT_NE(Localization::Get(note.StringId), note.StringId);
}

}  // namespace
}  // namespace Korvane
