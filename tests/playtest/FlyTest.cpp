/*
 * Flies a rebuilt second level with the autopilot and checks when the fly command counts the
 * flight as failed. RocksInTheSecondLevel sets how deadly the level is, and Fly then runs the
 * command with a limit on lost health and turns a thrown Failure into text. The level must be
 * provided before the flight.
 */
#include <fmt/format.h>

#include "playtest/Commands.h"
#include "support/EngineTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::HasSubstr;

class FlyTest : public EngineTest {
protected:
    /// Level 2 made into rows of rocks, `rows` deep, across the whole width, and a pod behind them that keeps the level
    /// going until they have passed.
    static void RocksInTheSecondLevel(int rows) {
        // With 30 rows the last rocks lie at y = 14 + 2 * 29 = 72, just short of the pod at 80.
        // With 0 rows only the pod is left.
        std::string battlefield;
        for (int row = 0; row < rows; ++row) {
            for (int x = -10; x <= 10; x += 2)
                battlefield += fmt::format("  - {{from: Asteroids/Boulder, position: [{}, {}]}}\n", x, 14 + 2 * row);
        }
        Provide("Scenes/Level 2", "from: Levels/Base\nchildren:\n- name: ScrollableBackground\n  children:\n" +
                                      battlefield + "  - {from: Spawners/SweepLeft, position: [0, 80], " +
                                      "MovableEnemySpawner: {Prefab: Enemies/Race1/Pod, Amount: 1}}\n");
    }

    /// The run's failure, or an empty string.
    std::string Fly(std::optional<float> mostHealthLost) {
        Driver player(*Game);
        testing::internal::CaptureStdout();
        std::string failure;
        try {
            FlyCommand(player, "Level 2", {.MostHealthLost = mostHealthLost});
        } catch (const Failure& error) {
            failure = error.what();
        }
        // Ends the capture and drops the text, since these tests look at the failure alone.
        testing::internal::GetCapturedStdout();
        return failure;
    }
};

TEST_F(FlyTest, AFlightThatLosesNothingPassesWithNoHealthToSpare) {
    RocksInTheSecondLevel(0);
    EXPECT_EQ(Fly(0.f), "") << "a lone pod that fires straight down is no match for the autopilot";
}

TEST_F(FlyTest, ALostShipFailsTheRunWhateverShareOfHealthMayBeLost) {
    RocksInTheSecondLevel(30);
    // The limit is in percent, so 100 allows all health to go; the defeat still fails the run.
    const std::string failure = Fly(100.f);
    EXPECT_THAT(failure, HasSubstr("Level 2: defeat"));
    EXPECT_THAT(failure, HasSubstr("at most 100% of its health may be lost"));
    // The same wall is flown again, now with no limit, so the defeat throws nothing.
    EXPECT_EQ(Fly(std::nullopt), "") << "without a share to keep, a lost level is only reported";
}

}  // namespace
}  // namespace Playtest
