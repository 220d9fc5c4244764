#include <fmt/format.h>

#include "core/settings/UserSettings.h"
#include "core/utils/Utils.h"
#include "playtest/Commands.h"
#include "playtest/LevelShortcut.h"
#include "playtest/Outfit.h"

namespace Playtest {

using namespace Korvane;

std::string FlyCommand(Driver& driver, const std::string& level, std::optional<int> outfit,
                       const PlayOptions& options) {
    EnterModeOf(level);
    driver.Step();
    UserSettings::Instance().Difficulty = options.Difficulty;
    OutfitFor(outfit.value_or(Utils::GetSceneIdx(level)));
    fmt::print("{}\n", DescribeOutfit());

    StartLevel(driver, level);
    const FlightReport report = FlyToTheEnd(driver, options.Pictures, level);
    fmt::print("health lost in each {} s: {:.0f}\n", FlightReport::Stretch, fmt::join(report.HealthLost, " "));
    return report.Summary();
}

}  // namespace Playtest
