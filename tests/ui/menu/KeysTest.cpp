#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "support/MenusTest.h"
#include "ui/menu/SingleModeDialog.h"

namespace Korvane {
namespace {

/// The main menu worked by keys alone, with a campaign under way.
class MainMenuKeysTest : public MenusTest {
protected:
    MainMenuKeysTest() {
        SaveData::Instance().CampaignStarted = true;
        SaveData::Instance().PassedLevels = {"Level 1", "Level 2"};
        SaveData::Save();
        LoadScene("main");
        Play("wait 1");
    }

    static std::string Focused() { return Interface::Hovered() ? Interface::Hovered()->Name() : "nothing"; }
    static std::string OnTop() { return Modal::Topmost() ? Modal::Topmost()->Object().Name() : "nothing"; }
    static bool IsAsked() { return World::FindComponent<SingleModeDialog>()->YesBtn->IsActiveSelf(); }
};

TEST_F(MainMenuKeysTest, TheQuestionOverTheCampaignOpensOnKeepAndEscapeAnswersIt) {
    // The mouse opens the question, and the Return that follows keeps the campaign.
    Play("tap Continue/Campaign\n wait 0.5\n tap New game\n wait 0.5");
    ASSERT_TRUE(IsAsked());
    EXPECT_EQ(Focused(), "Keep");
    Play("key Return\n wait 0.5");
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(Focused(), "New game");

    // Asked again by the keys alone: no arrow that leads nowhere wanders onto the answer that erases.
    Play("key Return\n wait 0.5");
    ASSERT_TRUE(IsAsked());
    for (const char* key : {"DownArrow", "DownArrow", "DownArrow", "UpArrow", "RightArrow"}) {
        Play(std::string("key ") + key + "\n wait 0.2");
        EXPECT_EQ(Focused(), "Keep") << key;
    }
    Play("key Escape\n wait 0.5");
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(OnTop(), "Campaign dialog");
    Play("key Escape\n wait 0.5");
    EXPECT_EQ(OnTop(), "nothing");
    EXPECT_THAT(SaveData::Instance().PassedLevels, testing::ElementsAre("Level 1", "Level 2"));

    // Only a deliberate step onto it erases.
    Play("key Return\n wait 0.5\n key DownArrow\n key DownArrow\n key Return\n wait 0.5\n key LeftArrow\n wait 0.2");
    EXPECT_EQ(Focused(), "Erase");
    Play("pad 1\n wait 0.5");
    EXPECT_FALSE(IsAsked()) << "the pad's cancel answers too";
    EXPECT_THAT(SaveData::Instance().PassedLevels, testing::SizeIs(2));
}

TEST_F(MainMenuKeysTest, EachPageOpensWithItsMainActionInTheFocus) {
    const std::pair<const char*, const char*> steps[] = {
        {"wait 0.1", "Continue"},   {"tap Continue/Campaign", "Play"},
        {"key Escape", "Campaign"}, {"tap Main menu/Options", "Game tab"},
        {"key Escape", "Continue"},
    };
    for (const auto& [action, focused] : steps) {
        Play(std::string(action) + "\n wait 1");
        EXPECT_EQ(Focused(), focused) << action;
    }
    // The first arrow steps on from the main action, not from the close button at the top.
    Play("tap Main menu/Options\n wait 1\n key DownArrow\n wait 0.2");
    EXPECT_NE(Focused(), "Leave options");
    EXPECT_TRUE(Interface::Hovered()->IsInside(*World::Find("Options page"))) << Focused();
    Play("key Escape\n wait 1\n tap Continue/Campaign\n wait 1\n key DownArrow\n wait 0.2");
    EXPECT_EQ(Focused(), "New game");
}

TEST_F(MainMenuKeysTest, ReturnRightAfterTheStartContinuesTheCampaign) {
    EXPECT_EQ(Focused(), "Continue");
    Play("key Return");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "lobby"; }, 10));
    EXPECT_THAT(SaveData::Instance().PassedLevels, testing::SizeIs(2));
}

}  // namespace
}  // namespace Korvane
