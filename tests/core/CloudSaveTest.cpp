#include <gmock/gmock.h>

#include "core/cloud/CloudSaveData.h"
#include "engine/json/JsonDocument.h"
#include "engine/platform/Files.h"
#include "support/MenusTest.h"

namespace Korvane {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::Not;

class CloudSaveTest : public MenusTest {
protected:
    CloudSaveTest() { Options.CloudFolder = CloudFolder(); }

    std::filesystem::path CloudFolder() const { return Scratch.Path() / "cloud"; }
    std::filesystem::path SavedGame() const { return CloudFolder() / "mainsave"; }

    /// Starts the game on that data folder, from its intro to the main menu.
    void Launch(const std::string& dataFolder) {
        Options.DataFolder = Scratch.Path() / dataFolder;
        Restart();
        LoadScene("intro");
        Play("await-scene main");
    }

    /// A campaign in which the player has passed the first level and owns one more gun.
    static CampaignProgress SomeProgress(const std::string& passed) {
        CampaignProgress progress;
        progress.CampaignStarted = true;
        progress.PassedLevels = {passed};
        progress.Players.front().Materia = 1234;
        return progress;
    }
};

TEST_F(CloudSaveTest, ProgressMadeOnOneDataFolderAppearsOnAnotherThroughTheCloud) {
    Launch("first");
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
    const SaveData made = SaveData::Instance();
    ASSERT_TRUE(made.CampaignStarted);
    ASSERT_TRUE(std::filesystem::exists(SavedGame()));

    Launch("second");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), made);
    Play("tap Continue\n await-scene lobby\n wait 2\n tap To hangar\n hover Scattergun");
    EXPECT_THAT(TakeLog(), Contains("Load cloud data success!"));
}

TEST_F(CloudSaveTest, APayloadThatIsNotAWholeRecordLeavesTheLocalProgressAsItWas) {
    const std::string sound = Google::CloudSaveData{SomeProgress("Level 2")}.ToBytes();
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
        Files::WriteAtomically(SavedGame(), bytes);
        TakeLog();
        Launch("device");
        EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), local) << name;
        const auto log = TakeLog();
        EXPECT_THAT(log, Contains("Load cloud data is corrupted! Can't deserialize!")) << name;
        EXPECT_THAT(log, Not(Contains("Load cloud data success!"))) << name;
        EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Reload()), local) << name;
        TakeWarnings();
    }

    // The same folder, with the whole payload, does take it.
    Files::WriteAtomically(SavedGame(), sound);
    Launch("device");
    EXPECT_EQ(static_cast<const CampaignProgress&>(SaveData::Instance()), SomeProgress("Level 2"));
    EXPECT_THAT(TakeLog(), Contains("Load cloud data success!"));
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
    EXPECT_THAT(log, Contains("Try save cloud"));
    EXPECT_THAT(log, Not(Contains("Try load cloud")));
    EXPECT_FALSE(std::filesystem::exists(SavedGame()));
}

}  // namespace
}  // namespace Korvane
