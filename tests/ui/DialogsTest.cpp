#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/KeyNavigation.h"

#include "core/records/SaveData.h"
#include "core/settings/Localizer.h"
#include "core/settings/UserSettings.h"
#include "engine/platform/Files.h"
#include "engine/widgets/text/Label.h"
#include "support/FullDisk.h"
#include "support/MenusTest.h"
#include "support/ServicesTest.h"
#include "ui/dialogs/FoldedDialog.h"
#include "ui/dialogs/NotificationView.h"
#include "ui/dialogs/YesNoDialogView.h"

namespace Korvane {
namespace {

using DialogsTest = ServicesTest;

TEST_F(DialogsTest, ADialogIsGoneWhenItsLeadingTweenerHasRunBack) {
    const std::pair<std::string, float> cases[] = {
        {"", 0},
        {"AlphaTweener: {Duration: 0.5}", 0.5f},
        {"AlphaTweener: {Duration: 0.5}, PositionTweener: {Duration: 1}", 1},
    };
    for (const auto& [tweeners, seconds] : cases) {
        const auto dialog =
            Spawn("{Widget: {}, FoldedDialog: {DestroyOnClose: true}, " + tweeners + "}")->Get<FoldedDialog>();
        RunSeconds(2);
        const float closedAt = Time::Now();
        dialog->Close();
        ASSERT_TRUE(RunUntil([&] { return !dialog; }, 2)) << tweeners;
        EXPECT_NEAR(Time::Now() - closedAt, seconds, 0.05f) << tweeners;
    }
}

TEST_F(DialogsTest, AConfirmationShownAgainWhileClosingStaysOpen) {
    const auto dialog =
        Spawn("{Widget: {}, AlphaTweener: {Duration: 0.5}, ConfirmationDialog: {}}")->Get<FoldedDialog>();
    RunSeconds(1);
    dialog->Close();
    RunSeconds(0.2f);
    dialog->Show();
    RunSeconds(1);
    EXPECT_TRUE(dialog->Object().IsActiveSelf());
}

TEST_F(DialogsTest, AQuestionRestsTheScreenBehindItAndTakesOneAnswer) {
    const auto root =
        Spawn("{from: UI/Skin/Root, children: [{from: UI/Skin/Button, DisableNavigationOnIngameMenu: {}}]}");
    const auto behind = root->GetInChildren<KeyNavigation>();
    RunFrames();

    int confirmed = 0;
    const auto question = Instantiate(Assets::Require<Template>("UI/YesNoDialog"), root);
    question->Get<YesNoDialogView>()->Initialize("QuestionTitle", Callback<>::Unowned([&] { ++confirmed; }), nullptr);
    RunSeconds(0.5f);
    EXPECT_FALSE(behind->IsEnabled());

    for (int click = 0; click < 2; ++click) Interface::Click(question->FindChild("Frame/Confirm"));
    RunSeconds(0.5f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(behind->IsEnabled());
    EXPECT_FALSE(question);
}

class SaveNoticeTest : public MenusTest {
protected:
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const auto& notice : World::FindComponents<NotificationView>()) texts.push_back(notice->Label->Text());
        return texts;
    }
};

TEST_F(SaveNoticeTest, APlayerIsToldOnceWhyProgressCouldNotBeSaved) {
    LoadScene("main");
    const auto notices = [] { return Notices(); };
    {
        const FullDisk full;
        SaveData::Save();
        RunSeconds(1);
        SaveData::Save();
        RunSeconds(1);
    }

    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Could not save"), testing::HasSubstr("Could not save")));
    EXPECT_THAT(notices(), testing::ElementsAre(Localizer::Get("SaveFailedDiskFull")));
}

TEST_F(SaveNoticeTest, APlayerIsToldInTheirLanguageThatProgressCouldNotBeReadAndWhereItIsKept) {
    const std::pair<Localizer::Lanuages, const char*> languages[] = {
        {Localizer::Lanuages::English, "Your campaign progress could not be read"},
        {Localizer::Lanuages::Russian, "Не удалось прочитать прогресс кампании"},
        {Localizer::Lanuages::Chinese, "无法读取战役进度"},
    };
    for (const auto& [language, said] : languages) {
        UserSettings::Instance().Language = language;
        UserSettings::Instance().Save();
        Files::WriteAtomically(RecordFile("saves"), "damaged by a crash of the disk");
        Relaunch();
        LoadScene("intro");
        Play("await-scene main");
        // Told once, though the record is read again.
        SaveData::Reload();
        RunSeconds(1);

        const std::string kept = RecordFile("saves").string() + ".damaged";
        EXPECT_EQ(Files::Read(kept), "damaged by a crash of the disk");
        EXPECT_THAT(Notices(), testing::ElementsAre(AllOf(testing::HasSubstr(said), testing::HasSubstr(kept))));
        EXPECT_FALSE(World::Find("Continue"));
        TakeWarnings();

        // Dismissed, it is gone; a new campaign saved over the damaged file leaves the copy alone.
        Play("tap Dismiss\n wait 1");
        EXPECT_THAT(Notices(), testing::IsEmpty());
        SaveData::Save();
        EXPECT_EQ(Files::Read(kept), "damaged by a crash of the disk");
        Files::Delete(kept);
    }
}

}  // namespace
}  // namespace Korvane
