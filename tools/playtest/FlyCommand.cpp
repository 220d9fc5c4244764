/*
 * Flies one level from start to end on autopilot, in a chosen or matching outfit, and returns the
 * report's one-line summary. Mode, difficulty and outfit are settled before the level starts, and
 * an optional health limit turns a defeat or a costly win into a Failure.
 */
#include <fmt/format.h>

#include <numeric>

#include "core/settings/UserSettings.h"
#include "core/utils/Utils.h"
#include "playtest/Commands.h"
#include "playtest/LevelShortcut.h"
#include "playtest/Outfit.h"

namespace Playtest {

using namespace Korvane;

std::string FlyCommand(Driver& driver, const std::string& level, const FlyOptions& options) {
    EnterModeOf(level);
    driver.Step();
    UserSettings::Instance().Difficulty = options.Play.Difficulty;
    OutfitFor(options.Outfit.value_or(Utils::GetSceneIdx(level)));
    fmt::print("{}\n", DescribeOutfit());

    StartLevel(driver, level);
    const FlightReport report = FlyToTheEnd(driver, options.Play.Pictures, level);
    fmt::print("health lost in each {} s: {:.0f}\n", FlightReport::Stretch, fmt::join(report.HealthLost, " "));
    if (options.MostHealthLost) {
        const float lost = std::reduce(report.HealthLost.begin(), report.HealthLost.end());
        // The limit is a percentage: 50 with a MaxHealth of 200 allows a total loss of 100, and
        // more throws.
        if (!report.IsVictory || lost > *options.MostHealthLost / 100 * report.MaxHealth)
            throw Failure(fmt::format("{}; at most {:.0f}% of its health may be lost", report.Summary(),
                                      *options.MostHealthLost));
    }
    return report.Summary();
}

}  // namespace Playtest
