/*
 * Runs the whole game against a scratch cloud folder and checks which campaign is kept when the
 * local record and the cloud's copy differ, and where the losing one goes. A test starts the game
 * with Launch, makes progress in the SaveData singleton and lets a few frames pass so that the
 * cloud's copy is written; a further Launch then makes the choice under test. The newer file wins,
 * so tests push write times back rather than wait. Log lines and warnings gather until they are
 * taken, which is why some tests empty them between steps.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/cloud/CloudSaveData.h"
#include "core/settings/Localizer.h"
#include "engine/json/JsonDocument.h"
#include "engine/platform/Files.h"
#include "engine/widgets/text/Label.h"
#include "support/FullDisk.h"
#include "support/MenusTest.h"
#include "ui/dialogs/NotificationView.h"

namespace Korvane {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::Not;

class CloudSaveTest : public MenusTest {
protected:
    // Tests that play without the cloud clear this option before their Launch.
    CloudSaveTest() { Options.CloudFolder = CloudFolder(); }

    // Derived from the scratch folder and not from Options, so a test that has cleared the option
    // can put the same path back.
    std::filesystem::path CloudFolder() const { return Scratch.Path() / "cloud"; }
    // The payload lies here as raw bytes; tests overwrite it, age it or swap it for a pipe to play
    // the part of another device.
    std::filesystem::path SavedGame() const { return CloudFolder() / "mainsave"; }

    /// Starts the game on that data folder, from its intro to the main menu.
    void Launch(const std::string& dataFolder) {
        // Two folder names under the one scratch root stand for two devices, while the same name
        // given twice is a relaunch over the same records.
        Options.DataFolder = Scratch.Path() / dataFolder;
        Restart();
        LoadScene("intro");
        Play("await-scene main");
    }

    // Pass a name to reach the copies set aside next to the record, such as saves.dat.cloud or
    // saves.dat.replaced.
    std::filesystem::path Record(const std::string& dataFolder, const std::string& name = "saves.dat") const {
        return Scratch.Path() / dataFolder / name;
    }

    /// Makes the file look as if it had last been written an hour ago.
    static void Age(const std::filesystem::path& file) {
        // The file has to exist, or last_write_time throws. An hour is far beyond any rounding of
        // file times.
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    }

    /// Plays on, and saves, as the player does at the end of a level.
    void Win(const std::string& level, int materia) {
        // Added before the level is marked, because marking writes the local record at once and
        // the materia has to be in it.
        SaveData::Instance().Players.front().Materia += materia;
        SaveData::Instance().MarkLevelPassed(level);
        // The cloud's copy follows the local record by a frame, so these frames must run before a
        // test looks into the cloud.
        RunFrames(3);
    }

    /// The campaign kept in that file, read as the game would read it in place of its record.
    CampaignProgress KeptIn(const std::filesystem::path& kept) {
        const std::filesystem::path record = Application::DataFolder() / "saves.dat";
        const auto bytes = Files::Read(record);
        Files::WriteAtomically(record, Files::Read(kept).value_or(""));
        // Copied by value, because the second Reload replaces what the singleton holds.
        const CampaignProgress progress = SaveData::Reload();
        // Putting the record back also gives it a fresh write time, so a test that needs an old
        // record has to age it after this call. Progress that was in memory but not in the record
        // is gone after the Reload that follows.
        if (bytes) Files::WriteAtomically(record, *bytes);
        SaveData::Reload();
        return progress;
    }

    std::optional<CampaignProgress> InTheCloud() {
        // A missing file is read as empty bytes, which do not make a payload, so both a missing
        // and an unreadable copy come back as nullopt. The dereferenced payload is cut down to its
        // campaign part, ready to compare with SaveData's.
        const auto data = Google::CloudSaveData::FromBytes(Files::Read(SavedGame()).value_or(""));
        return data ? std::optional<CampaignProgress>(*data) : std::nullopt;
    }

    /// A campaign in which the player has passed the first level and owns one more gun.
    static CampaignProgress SomeProgress(const std::string& passed) {
        // Differs from a default campaign in the started flag, the one passed level and the
        // materia, so two results with different levels compare unequal.
        CampaignProgress progress;
        progress.CampaignStarted = true;
        progress.PassedLevels = {passed};
        progress.Players.front().Materia = 1234;
        return progress;
    }
};

TEST_F(CloudSaveTest, ProgressMadeOnOneDataFolderAppearsOnAnotherThroughTheCloud) {
    Launch("first");
    // No Continue button yet: the campaign really is new, so the button tapped later must come
    // from the cloud's progress.
    EXPECT_FALSE(World::Find("Continue"));
    Play(R"(
        tap Modes/Campaign
        tap Play
        await-scene lobby
        wait 2
        tap To hangar
        tap Dismiss
        tap ScattergunBlueprint
        await-text Ready to build
        tap Build
        wait 1)");
    // Copied now, because the next Launch loads another folder's record into the same singleton.
    const SaveData made = SaveData::Instance();
    ASSERT_TRUE(made.CampaignStarted);
    ASSERT_TRUE(std::filesystem::exists(SavedGame()));

    Launch("second");
    // The cast picks the comparison of the campaign part and leaves out whatever else SaveData
    // holds.
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), made);
    Play("tap Continue\n await-scene lobby\n wait 2\n tap To hangar\n hover Scattergun");
    EXPECT_THAT(TakeLog(), Contains("Load cloud data success!"));
}

TEST_F(CloudSaveTest, APayloadThatIsNotAWholeRecordLeavesTheLocalProgressAsItWas) {
    // The whole payload serves twice: cut short for the damaged cases, and complete at the end to
    // show that the same folder accepts it.
    const std::string sound = Google::CloudSaveData{SomeProgress("Level 2")}.ToBytes();
    // Some entries are broken as bytes, others are well-formed CBOR with the wrong shape for a
    // campaign. The s suffix on the garbage entry keeps its embedded zero byte, where a plain C
    // string would end.
    const struct {
        const char* Name;
        std::string Bytes;
    } payloads[] = {
        {"empty", ""},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"one byte short", sound.substr(0, sound.size() - 1)},
        {"garbage", "\x9f\x13\xfe\x00 not a saved game \xff\xff"s},
        {"a number", JsonDocument::FromText("7").ToCbor()},
        {"a map of other things", JsonDocument::FromText(R"({"Volume": 1})").ToCbor()},
        {"no player", JsonDocument::FromText(R"({"PassedLevels": ["Level 9"], "Players": []})").ToCbor()},
        {"a wrong type", JsonDocument::FromText(R"({"PassedLevels": 9, "Players": [{}]})").ToCbor()},
    };

    Launch("device");
    const CampaignProgress local = SomeProgress("Level 1");
    static_cast<CampaignProgress&>(SaveData::Instance()) = local;
    SaveData::Instance().SaveLocal();
    for (const auto& [name, bytes] : payloads) {
        // Written after the local record, so the payload is the newer of the two and would win if
        // it could be read.
        Files::WriteAtomically(SavedGame(), bytes);
        // Empties the log, so that the lines found below belong to this payload and not to the one
        // before.
        TakeLog();
        Launch("device");
        EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), local) << name;
        const auto log = TakeLog();
        EXPECT_THAT(log, Contains("Load cloud data is corrupted! Can't deserialize!")) << name;
        EXPECT_THAT(log, Not(Contains("Load cloud data success!"))) << name;
        // Reads the record from disk again: the file, and not just the memory, must have come
        // through unchanged.
        EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Reload()), local) << name;
        TakeWarnings();
    }

    // The same folder, with the whole payload, does take it.
    Files::WriteAtomically(SavedGame(), sound);
    Launch("device");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), SomeProgress("Level 2"));
    EXPECT_THAT(TakeLog(), Contains("Load cloud data success!"));
}

TEST_F(CloudSaveTest, ProgressMadeWithoutTheCloudIsNotLostToItsOlderCopy) {
    Launch("device");
    Win("Level 1", 100);
    const CampaignProgress older = SaveData::Instance();
    ASSERT_EQ(InTheCloud(), older);
    // Puts the cloud's copy clearly behind the record that the next launch writes.
    Age(SavedGame());

    // Played without the cloud folder, then with it again.
    Options.CloudFolder.clear();
    Launch("device");
    // With no cloud folder this win reaches the local record alone; the cloud still holds Level 1
    // and 100 materia.
    Win("Level 5", 447);
    const CampaignProgress newer = SaveData::Instance();
    Options.CloudFolder = CloudFolder();
    Launch("device");

    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), newer);
    EXPECT_THAT(TakeLog(), Not(Contains("Load cloud data success!")));
    EXPECT_THAT(TakeWarnings(), Contains(testing::HasSubstr(Record("device", "saves.dat.cloud").string())));
    // The cloud's copy lost, yet it is kept beside the record, and the warning above names its
    // path.
    EXPECT_EQ(KeptIn(Record("device", "saves.dat.cloud")), older);
    // The cloud now holds the newer progress, for every other device.
    EXPECT_EQ(InTheCloud(), newer);
}

TEST_F(CloudSaveTest, TwoDataFoldersOnOneCloudKeepWhatEachLoses) {
    Launch("first");
    Win("Level 1", 10);
    const CampaignProgress first = SaveData::Instance();
    // Makes the first folder's record older than the copy that the second folder is about to put
    // in the cloud.
    Age(Record("first"));
    Launch("second");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), first) << "a new campaign takes the cloud's";
    Win("Level 2", 20);
    const CampaignProgress second = SaveData::Instance();

    // The first folder's own record is older than what the second has put in the cloud since.
    Launch("first");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), second);
    EXPECT_THAT(TakeLog(), Contains("Load cloud data success!"));
    // What the local record held before the cloud's copy took its place.
    EXPECT_EQ(KeptIn(Record("first", "saves.dat.replaced")), first);
    TakeWarnings();

    // Each loss is kept under a name of its own.
    static_cast<CampaignProgress&>(SaveData::Instance()) = first;
    SaveData::Instance().SaveLocal();
    // Loses the same campaign a second time. The result is two files, saves.dat.replaced and
    // saves.dat.replaced.1, that both hold it.
    Age(Record("first"));
    Launch("first");
    EXPECT_EQ(KeptIn(Record("first", "saves.dat.replaced")), first);
    EXPECT_EQ(KeptIn(Record("first", "saves.dat.replaced.1")), first);
    TakeWarnings();
}

TEST_F(CloudSaveTest, ACloudThatCannotBeWrittenIsToldOnceAndItsOlderCopyDoesNotWinLater) {
    Launch("device");
    Win("Level 1", 10);
    Age(SavedGame());
    for (const char* level : {"Level 2", "Level 3"}) {
        SaveData::Instance().MarkLevelPassed(level);
        // The local record is written at once, and only the cloud's copy, a frame later, meets the full disk.
        const FullDisk full;
        // The full disk lasts until the end of this pass, so the next level's local record again
        // finds room.
        RunFrames(3);
    }
    RunSeconds(1);
    std::vector<std::string> notices;
    for (const auto& notice : World::FindComponents<NotificationView>()) notices.push_back(notice->Label->Text());
    // Two writes failed, one per level, but exactly one notice may be on show.
    EXPECT_THAT(notices, testing::ElementsAre(Localizer::Get("SaveFailedCloud")));
    EXPECT_THAT(TakeLog(), Contains("Save cloud data is not success!"));

    const CampaignProgress local = SaveData::Instance();
    // The cloud still holds the aged copy with Level 1 alone; the local record with all three
    // levels has to win.
    Launch("device");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), local);
    TakeWarnings();
}

TEST_F(CloudSaveTest, APayloadThatIsNoPlainFileIsSetAsideUnread) {
    Launch("device");
    Win("Level 1", 10);
    const CampaignProgress local = SaveData::Instance();
    std::filesystem::remove(SavedGame());
    // Opening a pipe for reading blocks until someone opens it for writing, so the game has to
    // look at the file's type before it opens it.
    ASSERT_EQ(mkfifo(SavedGame().c_str(), 0644), 0);

    // The game is started again in a process of its own, which the alarm ends should it wait for ever.
    Game.reset();
    const pid_t child = fork();
    if (child == 0) {
        // The alarm's signal ends the child, WIFEXITED is then false, and a hang becomes a failed
        // assertion instead of a stuck test run.
        alarm(5);
        Launch("device");
        // Leaves without the destructors and exit handlers that the child inherited from the test
        // program.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game waited on the pipe";

    Launch("device");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), local);
    EXPECT_TRUE(std::filesystem::is_fifo(SavedGame().string() + ".damaged"));
    // With the pipe out of the way, the next win can write an ordinary payload under the usual
    // name.
    Win("Level 2", 10);
    EXPECT_EQ(InTheCloud(), static_cast<const CampaignProgress&>(SaveData::Instance()));
    TakeWarnings();
}

TEST_F(CloudSaveTest, WithoutACloudFolderTheSignInFailsAndTheLocalSaveIsUsed) {
    Options.CloudFolder.clear();
    Launch("device");
    const CampaignProgress local = SomeProgress("Level 1");
    static_cast<CampaignProgress&>(SaveData::Instance()) = local;
    SaveData::Save();
    RunFrames(3);

    Launch("device");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), local);
    const auto log = TakeLog();
    EXPECT_THAT(log, Contains("GooglePlayGames Authentificated=False"));
    // Saving still asks for the cloud, though nothing is written there; loading does not ask at
    // all after the failed sign-in.
    EXPECT_THAT(log, Contains("Try save cloud"));
    EXPECT_THAT(log, Not(Contains("Try load cloud")));
    EXPECT_FALSE(std::filesystem::exists(SavedGame()));
}

}  // namespace
}  // namespace Korvane
