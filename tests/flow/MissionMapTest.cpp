/*
 * Drives the lobby's mission map through scripted play and reads back what it shows. Each test
 * enters the lobby with a list of passed levels, lets time run so that the map settles, then
 * compares sprites, lines, focus and selection with expected level names. The helpers read the
 * live world and the data folder, so they describe the lobby that was entered last. The selection
 * is followed through the game manager, the save and the scene that finally starts.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/settings/Localizer.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "flow/map/MissionPoint.h"
#include "flow/map/MissionsManager.h"
#include "playtest/Sight.h"
#include "support/MenusTest.h"
#include "ui/dialogs/NotificationView.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Keeps the order given, which matters because the order of passing helps to decide the selection:
// {1, 0} becomes "Level 1", "Level 0".
std::vector<std::string> Levels(const std::vector<int>& numbers) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (const int number : numbers) names.push_back(fmt::format("Level {}", number));
    return names;
}

class MissionMapTest : public MenusTest {
protected:
    /// Every file of the data folder, by name.
    std::map<std::string, std::string> SavedFiles() const {
        // Keyed by file name, so two snapshots compare equal whatever order the directory is
        // listed in. The bytes are read in binary mode, which makes any change of content count.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Scratch.Path() / "data")) {
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    }

    // Matches the end of the sprite's name, so kinds of point whose sprites share an ending such
    // as "Current" are gathered together. The names come in the manager's order, hence the
    // unordered comparison by the caller.
    static std::vector<std::string> Showing(std::string_view look) {
        std::vector<std::string> names;
        for (const auto& point : MissionsManager::Instance()->Missions) {
            if (point->Object().Get<Picture>()->SpriteName().ends_with(look)) names.push_back(point->SceneName());
        }
        return names;
    }

    // Gives one entry for each line of the kind, holding its number of points. Only spawned copies
    // count, since the name must be exactly the kind plus "(Clone)".
    static std::vector<int> LineLengths(const std::string& kind) {
        std::vector<int> lengths;
        for (const auto& line : World::FindComponents<LineRenderer>()) {
            if (line->Object().Name() == kind + "(Clone)") lengths.push_back(static_cast<int>(line->Points.size()));
        }
        return lengths;
    }
};

TEST_F(MissionMapTest, PassedLevelsOpenTheirSuccessorsAndTheLastIsSelectedInView) {
    struct Case {
        std::vector<int> Passed, Current;
        std::string Selected;
    };
    // Passing 1, 2, 3 and 5 leaves 0, 4 and 6 open, and the selection falls on 6, the successor of
    // the last level passed. Level 99 stands for no mission and must neither open anything nor
    // disturb the rest. With all 21 passed nothing is current and the selection stays on Level 20.
    const Case cases[] = {
        {{}, {1}, "Level 1"},
        {{1}, {0, 2}, "Level 2"},
        {{1, 2, 3, 5}, {0, 4, 6}, "Level 6"},
        {{1, 0, 99, 2, 3, 4}, {5}, "Level 5"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}, "Level 20"},
    };
    for (const auto& [passed, current, selected] : cases) {
        SCOPED_TRACE(selected);
        EnterLobby(Levels(passed));
        RunSeconds(2);
        EXPECT_THAT(Showing("Current"), UnorderedElementsAreArray(Levels(current)));
        // The unknown 99 has no point to show as completed, so it is taken off: the fourth case
        // passes six names but expects five completed points.
        EXPECT_EQ(Showing("Completed").size(), passed.size() - std::ranges::count(passed, 99));
        EXPECT_EQ(GameManager::Instance()->PlayScene, selected);
        // Entering the lobby is enough to store the selection, without a launch. Other tests that
        // compare saved files have to allow for this write.
        EXPECT_EQ(SaveData::Reload().LastMissionPlayed, selected);
        EXPECT_TRUE(Playtest::FindObjectOnScreen(selected));
    }
}

TEST_F(MissionMapTest, LinesJoinOnlyOpenPoints) {
    EnterLobby(Levels({1, 2}));
    RunSeconds(2);
    EXPECT_THAT(LineLengths("ActiveLine"), ElementsAre(4 * 20, 20));
    // An empty ElementsAre demands that there is no such line at all.
    EXPECT_THAT(LineLengths("RegionLine"), ElementsAre());

    EnterLobby(Levels({1, 2, 3, 5}));
    RunSeconds(2);
    EXPECT_THAT(LineLengths("ActiveLine"), ElementsAre(6 * 20, 20, 20));
    EXPECT_THAT(LineLengths("RegionLine"), ElementsAre(20));
}

TEST_F(MissionMapTest, AClickSelectsAnOpenPointAndAQuickSecondStartsIt) {
    EnterLobby(Levels({1}));
    // With only Level 1 passed, Level 3 is still closed, so even a double tap leaves the selection
    // on Level 2.
    Play("wait 2\n tap Level 3\n tap Level 3");
    EXPECT_EQ(GameManager::Instance()->PlayScene, "Level 2");

    // Taps 1.2 seconds apart count as two separate selections, so the lobby is still there to be
    // inspected. The last wait also keeps the next tap from pairing with these.
    Play("tap Level 0\n wait 1.2\n tap Level 0\n wait 1.2");
    const auto map = MissionsManager::Instance();
    EXPECT_EQ(map->MissionInfo->Key(), "Level0LobbyDescription");
    // The exact values of opacity and scale require the description and the cursor to have
    // finished any change by now.
    EXPECT_EQ(map->MissionInfo->Alpha, 1);
    EXPECT_LT(Distance(map->MissionCursor->Position(), World::Find("Level 0")->Position()), 0.01f);
    EXPECT_EQ(map->MissionCursor->LocalScale(), Vec2(1, 1));

    // Half a second between the taps is short enough for the second one to start the mission.
    Play("tap Level 0\n wait 0.5\n tap Level 0\n wait 2");
    EXPECT_EQ(Scenes::ActiveName(), "Level 0");
}

// Up and Down follow the main chain in order, Left and Right the side missions that branch off where the focus is.
TEST_F(MissionMapTest, ArrowKeysWalkTheRoutesOfTheMap) {
    EnterLobby(Levels({1, 2, 3, 5, 0, 4, 6, 7, 8}));
    RunSeconds(2);
    // The map opens on the selected mission, so that Return launches it at once.
    ASSERT_TRUE(Interface::Hovered());
    EXPECT_EQ(Interface::Hovered()->Name(), "Level 10");
    struct Step {
        const char* Key;
        const char* FocusAfter;
    };
    // The rows form one unbroken walk, each starting where the row before ended, so changing one
    // shifts the meaning of all that follow. From the side mission 4, which hangs on 3, Up leads
    // to 5 and Down to 2, the neighbours of 3 on the chain.
    const Step walk[] = {
        {"RightArrow", "Level 10"}, {"LeftArrow", "Level 10"},  // nothing branches off here
        {"DownArrow", "Level 8"},   {"RightArrow", "Level 9"}, {"RightArrow", "Level 9"}, {"LeftArrow", "Level 8"},
        {"LeftArrow", "Level 8"},   {"DownArrow", "Level 7"},  {"DownArrow", "Level 6"},  {"DownArrow", "Level 5"},
        {"DownArrow", "Level 3"},   {"LeftArrow", "Level 4"},  {"UpArrow", "Level 5"},    {"DownArrow", "Level 3"},
        {"LeftArrow", "Level 4"},   {"DownArrow", "Level 2"},  {"LeftArrow", "Level 2"},  {"DownArrow", "Level 1"},
        {"LeftArrow", "Level 1"},   {"RightArrow", "Level 0"}, {"LeftArrow", "Level 1"},  {"UpArrow", "Level 2"},
        {"UpArrow", "Level 3"},     {"RightArrow", "Level 3"}, {"LeftArrow", "Level 4"},  {"RightArrow", "Level 3"},
    };
    for (const auto& [key, focusAfter] : walk) {
        Play(fmt::format("key {}\n wait 0.3", key));
        const auto focused = Interface::Hovered();
        ASSERT_TRUE(focused) << key;
        // An assertion rather than an expectation, because after one wrong stop the later rows
        // would start from the wrong place.
        ASSERT_EQ(focused->Name(), focusAfter) << "after " << key;
        EXPECT_TRUE(Playtest::FindObjectOnScreen(focusAfter));
    }

    // Up climbs the chain to its last open mission, and from there leaves the map for the buttons above it.
    for (int press = 0; press < 5; ++press) Play("key UpArrow\n wait 0.3");
    // The walk ended on Level 3, so the five presses pass 5, 6, 7 and 8 and arrive at 10.
    EXPECT_EQ(Interface::Hovered()->Name(), "Level 10");
    Play("key UpArrow\n wait 0.3");
    EXPECT_FALSE(Interface::Hovered()->Get<MissionPoint>()) << Interface::Hovered()->Name();
}

TEST_F(MissionMapTest, AMissionThatCannotBeLoadedSaysSoAndLeavesTheLobbyAsItWas) {
    // The part's type is unknown, so loading this scene fails. Passing 1 and 2 makes Level 3 the
    // selected mission, which is the one Launch tries.
    Provide("Scenes/Level 3", "children: [{name: Wreck, NoSuchPart: {}}]");
    EnterLobby(Levels({1, 2}));
    Play("wait 2");
    ASSERT_EQ(GameManager::Instance()->PlayScene, "Level 3");
    // Taken after the lobby has settled, since opening it stores the selection. An earlier
    // snapshot would differ for that reason alone.
    const auto saved = SavedFiles();

    Play("tap Launch\n wait 3");
    EXPECT_EQ(Scenes::ActiveName(), "lobby");
    // Exactly one error may be reported, and it has to name the scene.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Scenes/Level 3")));
    std::vector<std::string> notices;
    for (const auto& notice : World::FindComponents<NotificationView>()) notices.push_back(notice->Label->Text());
    EXPECT_THAT(notices, ElementsAre(Localizer::Get("MissionLoadFailed")));
    // Compares names and contents, so the failed launch may not add, drop or rewrite a file.
    EXPECT_EQ(SavedFiles(), saved);

    // Dismissed, the lobby takes orders again: another mission starts from the same buttons.
    Play("tap Dismiss\n wait 1");
    EXPECT_TRUE(World::FindComponents<NotificationView>().empty());
    Play("tap Level 2\n wait 1.2");
    EXPECT_EQ(GameManager::Instance()->PlayScene, "Level 2");
    Play("tap Launch\n wait 3");
    EXPECT_EQ(Scenes::ActiveName(), "Level 2");
}

TEST_F(MissionMapTest, EveryMissionHasItsNameAndDescription) {
    EnterLobby();
    ASSERT_EQ(MissionsManager::Instance()->Missions.size(), 21u);
    for (const auto& point : MissionsManager::Instance()->Missions) {
        for (const char* text : {"LobbyTitle", "LobbyDescription"}) {
            // Drops the six characters of "Level " to build the key: "Level 12" gives
            // "Level12LobbyTitle".
            const std::string key = "Level" + point->SceneName().substr(6) + text;
            // A text equal to its own key counts as missing.
            EXPECT_NE(Localization::Get(key), key);
        }
    }
}

}  // namespace
}  // namespace Korvane
