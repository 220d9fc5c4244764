/*
 * Runs the campaign command over altered content and checks how the run fails and what it printed
 * before that. A test first provides its own second level, and for the missing scene a changed
 * star map as well. FailedRun then plays the fixture's game and hands back both texts, so the
 * content must be in place before it is called.
 */
#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "playtest/Commands.h"
#include "support/EngineTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// Level 2 made into a wall of rocks, which no ship gets through, or into a single pod.
std::string SecondLevel(bool isWall) {
    // For a wall, 30 rows of 11 rocks fill x from -10 to 10 and y from 14 to 72, short of the pod
    // at 80. Otherwise the loop never starts and the pod is alone.
    std::string battlefield;
    for (int row = 0; isWall && row < 30; ++row) {
        for (int x = -10; x <= 10; x += 2)
            battlefield += fmt::format("  - {{from: Asteroids/Boulder, position: [{}, {}]}}\n", x, 14 + 2 * row);
    }
    return "from: Levels/Base\nchildren:\n- name: ScrollableBackground\n  children:\n" + battlefield + R"(
  - {from: Spawners/SweepLeft, position: [0, 80], MovableEnemySpawner: {Prefab: Enemies/Race1/Pod, Amount: 1}}
)";
}

class CampaignTest : public EngineTest {
protected:
    /// The run's failure, with what it printed before.
    std::pair<std::string, std::string> FailedRun(const CampaignOptions& options) {
        Driver player(*Game);
        testing::internal::CaptureStdout();
        std::string failure;
        // Caught here so that the capture below is ended on failure too; gtest allows only one
        // capture of stdout at a time.
        try {
            CampaignCommand(player, options);
        } catch (const Failure& error) {
            failure = error.what();
        }
        return {failure, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(CampaignTest, ALostLevelIsFlownAgainUntilTheAttemptsRunOut) {
    Provide("Scenes/Level 2", SecondLevel(true));
    // Attempts count over the whole run, not per level: one victory and two defeats use up the
    // three.
    const auto [failure, printed] = FailedRun({.MostAttempts = 3});
    EXPECT_EQ(failure, R"(3 attempts were not enough; "Level 2" is next)");
    EXPECT_THAT(printed, HasSubstr(" 1. Level 1: victory"));
    EXPECT_THAT(printed, HasSubstr(" 2. Level 2: defeat"));
    EXPECT_THAT(printed, HasSubstr(" 3. Level 2: defeat"));
}

TEST_F(CampaignTest, AMissionWithNoSceneFailsTheRunByName) {
    Provide("Scenes/Level 2", SecondLevel(false));
    std::string map = ContentFiles::Read("UI/Map/StarMap.yaml");
    // The line end and the comma keep a longer number such as "Level 30" from matching. If the map
    // lacks either text, find gives npos and replace throws, which fails the test.
    for (const std::string from : {"name: Level 3\n", "NextPoint: Level 3,"}) {
        std::string to = from;
        map.replace(map.find(from), from.size(), to.replace(to.find('3'), 1, "98"));
    }
    ContentFiles::Provide("UI/Map/StarMap.yaml", map);

    EXPECT_EQ(FailedRun({.Until = "Level 98"}).first, R"(there is no scene "Level 98")");
    const auto [failure, printed] = FailedRun({});
    EXPECT_EQ(failure, R"(the map offers "Level 98", and there is no such scene)");
    EXPECT_THAT(printed, HasSubstr(" 2. Level 2: victory"));
}

}  // namespace
}  // namespace Playtest
