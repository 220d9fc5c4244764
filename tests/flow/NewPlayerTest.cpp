#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "flow/map/MissionPoint.h"
#include "support/MenusTest.h"

namespace Korvane {
namespace {

class NewPlayerTest : public MenusTest {
protected:
    void Launch() {
        Restart();
        LoadScene("intro");
        Play("await-scene main");
    }

    static void ExpectMapAfterFirstLevel() {
        EXPECT_EQ(The<MissionPoint>("Level 2")->Status(), MissionStatus::MainCurrent);
        EXPECT_TRUE(World::Find("Level 1/Stars(Clone)/Third"));
    }
};

TEST_F(NewPlayerTest, PlaysTheFirstLevelComesBackToItAndStartsAfresh) {
    Launch();
    EXPECT_FALSE(World::Find("Continue"));
    Play("tap Modes/Campaign\n wait 1");
    EXPECT_FALSE(World::Find("New game"));
    Play(R"(
        tap Play
        await-scene lobby
        tap Launch
        await-scene Video
        await-scene Level 1
        autopilot on
        await-text Mission complete
        autopilot off
        wait 5
        tap Page/Continue
        await-scene lobby
        tap Understood
        wait 1
        tap Understood
        wait 1)");
    ExpectMapAfterFirstLevel();

    Launch();
    Play("tap Continue\n await-scene lobby\n wait 2");
    ExpectMapAfterFirstLevel();

    Launch();
    Play("tap Continue/Campaign\n tap New game\n tap Keep\n wait 1");
    EXPECT_TRUE(SaveData::Reload().IsLevelPassed("Level 1"));
    Play("tap New game\n tap Erase\n await-scene lobby");
    EXPECT_FALSE(The<MissionPoint>("Level 2")->IsAvailable());
    EXPECT_THAT(SaveData::Reload().PassedLevels, testing::IsEmpty());
}

TEST_F(NewPlayerTest, FinishesTheTutorial) {
    EnterLobby({"Level 1"});
    Play(R"(
        wait 1
        tap Level 0
        tap Launch
        await-scene Level 0
        autopilot on
        await-text Top left is your armour
        await-text These shoot back
        await-text Mission complete
        autopilot off
        wait 5
        tap Page/Continue
        await-scene lobby)");
    EXPECT_EQ(The<MissionPoint>("Level 0")->Status(), MissionStatus::SideCompleted);
}

TEST_F(NewPlayerTest, VisitsTheOptionsAndQuits) {
    Launch();
    Play("tap Main menu/Options\n await-text Back");
    EXPECT_FALSE(World::Find("Modes"));
    Play("pad 1\n await-text Arena\n tap Quit\n wait 0.5");
    EXPECT_FALSE(Application::IsQuitting());
    Play("wait 1");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace Korvane
