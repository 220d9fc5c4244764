/*
 * Tests how dialogs close, how a question blocks the screen behind it, and how players are told of
 * records that could not be saved or read. The dialog tests spawn small templates and let time
 * pass around Close, Show and clicks. The notice tests spoil the disk or a record file, move
 * through scenes, and read the notices on show. SaveNoticeTest works on the real menus, so that
 * notices are dismissed by a tap as a player would do it.
 */
#include <sys/stat.h>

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
    // Each case pairs the tweeners with the seconds that closing takes. With two of them the
    // longer decides: 0.5 and 1 give 1.
    const std::pair<std::string, float> cases[] = {
        {"", 0},
        {"AlphaTweener: {Duration: 0.5}", 0.5f},
        {"AlphaTweener: {Duration: 0.5}, PositionTweener: {Duration: 1}", 1},
    };
    for (const auto& [tweeners, seconds] : cases) {
        // With no tweeners the text ends in a comma before the brace, which YAML allows in a flow
        // mapping.
        const auto dialog =
            Spawn("{Widget: {}, FoldedDialog: {DestroyOnClose: true}, " + tweeners + "}")->Get<FoldedDialog>();
        // Longer than the longest tweener, so the dialog is fully open and has the whole way to
        // run back.
        RunSeconds(2);
        const float closedAt = Time::Now();
        dialog->Close();
        ASSERT_TRUE(RunUntil([&] { return !dialog; }, 2)) << tweeners;
        // The tolerance is three frames.
        EXPECT_NEAR(Time::Now() - closedAt, seconds, 0.05f) << tweeners;
    }
}

TEST_F(DialogsTest, AConfirmationShownAgainWhileClosingStaysOpen) {
    const auto dialog =
        Spawn("{Widget: {}, AlphaTweener: {Duration: 0.5}, ConfirmationDialog: {}}")->Get<FoldedDialog>();
    RunSeconds(1);
    dialog->Close();
    // Stops 0.2 seconds into a fade of 0.5, so that Show meets a dialog that is still closing.
    RunSeconds(0.2f);
    dialog->Show();
    // Well past the moment when the interrupted fade would have ended, so a leftover close would
    // show by now.
    RunSeconds(1);
    EXPECT_TRUE(dialog->Object().IsActiveSelf());
}

TEST_F(DialogsTest, AQuestionRestsTheScreenBehindItAndTakesOneAnswer) {
    const auto root =
        Spawn("{from: UI/Skin/Root, children: [{from: UI/Skin/Button, DisableNavigationOnIngameMenu: {}}]}");
    // The button's navigation stands for the screen behind: it must be off while the question is
    // open and on again afterwards.
    const auto behind = root->GetInChildren<KeyNavigation>();
    RunFrames();

    int confirmed = 0;
    const auto question = Instantiate(Assets::Require<Template>("UI/YesNoDialog"), root);
    question->Get<YesNoDialogView>()->Initialize("QuestionTitle", Callback<>::Unowned([&] { ++confirmed; }), nullptr);
    RunSeconds(0.5f);
    EXPECT_FALSE(behind->IsEnabled());

    // No frame is run between the two clicks, so the second reaches a question that has been
    // answered but is not yet gone.
    for (int click = 0; click < 2; ++click) Interface::Click(question->FindChild("Frame/Confirm"));
    RunSeconds(0.5f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(behind->IsEnabled());
    EXPECT_FALSE(question);
}

class SaveNoticeTest : public MenusTest {
protected:
    // The texts of all notices now in the world, so a notice shown twice appears twice.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const auto& notice : World::FindComponents<NotificationView>()) texts.push_back(notice->Label->Text());
        return texts;
    }
};

TEST_F(SaveNoticeTest, APlayerIsToldOnceWhyProgressCouldNotBeSaved) {
    // Saved as a fight ends: the notice waits for the menus rather than cover the battlefield.
    EnterEmptyScene("Level 3");
    const auto notices = [] { return Notices(); };
    {
        // The limit on file size holds until the end of this block; the scene loads that follow
        // run with a normal disk.
        const FullDisk full;
        SaveData::Save();
        RunSeconds(1);
        SaveData::Save();
        RunSeconds(1);
    }
    // Each failed save logs an error, and these must be taken or the fixture fails the test at its
    // end.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Could not save"), testing::HasSubstr("Could not save")));
    EXPECT_THAT(notices(), testing::IsEmpty());

    LoadScene("main");
    RunSeconds(1);
    // Two saves failed, yet there is a single notice.
    EXPECT_THAT(notices(), testing::ElementsAre(Localizer::Get("SaveFailedDiskFull")));

    // Taken away with its scene before it was dismissed, it was never read, and is shown in the next one; dismissed,
    // it is not shown again.
    LoadScene("lobby");
    RunSeconds(1);
    EXPECT_THAT(notices(), testing::ElementsAre(Localizer::Get("SaveFailedDiskFull")));
    Play("tap Dismiss\n wait 1");
    LoadScene("main");
    RunSeconds(1);
    EXPECT_THAT(notices(), testing::IsEmpty());
}

TEST_F(SaveNoticeTest, APlayerIsToldInTheirLanguageThatARecordCouldNotBeReadAndWhereItIsKept) {
    namespace fs = std::filesystem;
    const std::string damagedBytes = "damaged by a crash of the disk";
    // Overwrites the record with text that is not a valid one, so that reading it has to fail.
    const auto damage = [&](const std::string& record) { Files::WriteAtomically(RecordFile(record), damagedBytes); };
    // A pipe is moved aside at once, unread, and so is met only the first time the record is read.
    const auto pipe = [](const std::string& record) {
        // mkfifo fails if the path is already taken, so the saved record has to go first.
        Files::Delete(RecordFile(record));
        ASSERT_EQ(mkfifo(RecordFile(record).c_str(), 0644), 0);
    };
    // What is kept, as far as a test can tell without waiting on a pipe.
    const auto keptNow = [&](const std::string& kept) {
        // Looks at the type without opening the file. Opening a pipe to read would wait for a
        // writer, so only a regular file is read, and a pipe gives no content.
        const fs::file_type type = fs::symlink_status(kept).type();
        return std::pair(type, type == fs::file_type::regular ? Files::Read(kept) : std::nullopt);
    };
    // Language is what the player had chosen, Said a part of the expected notice, Damage the way
    // the record is spoiled, and Kept the type of file that should remain beside it.
    const struct {
        Localizer::Lanuages Language;
        const char* Record;
        const char* Said;
        std::function<void(const std::string&)> Damage;
        fs::file_type Kept;
    } cases[] = {
        {Localizer::Lanuages::English, "saves",
         "Your campaign progress could not be read, and the campaign starts afresh. The damaged file is kept as ",
         damage, fs::file_type::regular},
        {Localizer::Lanuages::Russian, "saves", "Не удалось прочитать прогресс кампании", damage,
         fs::file_type::regular},
        {Localizer::Lanuages::Chinese, "saves", "无法读取战役进度", damage, fs::file_type::regular},
        {Localizer::Lanuages::English, "saves", "Your campaign progress could not be read", pipe, fs::file_type::fifo},
        // Its language is lost with the settings.
        {Localizer::Lanuages::Russian, "settings",
         "Your settings could not be read, and are back to their defaults. The damaged file is kept as ", damage,
         fs::file_type::regular},
    };
    for (const auto& [language, record, said, make, type] : cases) {
        // For "saves" this is saves.dat.damaged in the data folder.
        const std::string kept = RecordFile(record).string() + ".damaged";
        UserSettings::Instance().Language = language;
        // Saved before the damage is done, since saving afterwards could replace a spoiled
        // settings file with a good one.
        UserSettings::Instance().Save();
        make(record);
        // The new game has nothing in memory from before and must read the spoiled record from the
        // disk, as after a launch.
        Restart();
        LoadScene("intro");
        Play("await-scene main");
        // Told once, though the record is read again.
        SaveData::Reload();
        UserSettings::Reload();
        RunSeconds(1);

        const auto before = keptNow(kept);
        EXPECT_EQ(before.first, type) << said;
        if (type == fs::file_type::regular) {
            EXPECT_EQ(before.second, damagedBytes) << said;
        }
        // Exactly one notice, which holds both the words in the right language and the full path
        // of the kept file.
        EXPECT_THAT(Notices(), testing::ElementsAre(AllOf(testing::HasSubstr(said), testing::HasSubstr(kept))));
        // The campaign starts afresh, so there is no progress to continue.
        EXPECT_FALSE(World::Find("Continue"));
        // Only errors fail a test at its end; this empties the list of warnings for the next case.
        TakeWarnings();

        // Dismissed, it is gone; a new record saved over the damaged file leaves what was kept alone.
        Play("tap Dismiss\n wait 1");
        EXPECT_THAT(Notices(), testing::IsEmpty());
        SaveData::Save();
        UserSettings::Instance().Save();
        // Compares type and content with what was seen before saving, so a kept file that was
        // replaced or changed would show.
        EXPECT_EQ(keptNow(kept), before) << said;
        // Four cases use the same record and so the same kept path; each must begin without the
        // file of the one before.
        Files::Delete(kept);
    }
}

}  // namespace
}  // namespace Korvane
