#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <span>

#include "core/timers/DummyTimer.h"
#include "core/utils/Constants.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "playtest/Commands.h"
#include "playtest/LevelShortcut.h"
#include "playtest/Monkey.h"

namespace Playtest {

using namespace Engine;
using namespace Korvane;

namespace {

/// Seconds of autopilot in each level, enough for its waves, shots and pickups to get going.
constexpr float SecondsInLevel = 20;
/// The first loads fill caches, pools and the allocator's free lists; the rest must not grow.
constexpr int WarmUpLoads = 5;
/// What the allocator's free lists may drift by, in megabytes, once warm.
constexpr double RssSlackMb = 4;
/// On average, over a third of the loads.
constexpr double ListenerSlack = 2;

struct Census {
    double RssMb = 0;
    long Objects = 0;
    long Components = 0;
    long Timers = 0;
    long Listeners = 0;
    long Routines = 0;

    static Census Take() {
        long pages = 0;
        long resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return {.RssMb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20),
                .Objects = LiveCount<SceneObject>::Now(),
                .Components = LiveCount<Component>::Now(),
                .Timers = LiveCount<DummyTimer>::Now(),
                .Listeners = LiveCount<SignalListener>::Now(),
                .Routines = static_cast<long>(World::Current().Routines().Count())};
    }

    std::string Line() const {
        return fmt::format("rss {:.1f} MB, objects {}, components {}, timers {}, listeners {}, routines {}", RssMb,
                           Objects, Components, Timers, Listeners, Routines);
    }
};

/// Back in the lobby, with the level gone.
void LeaveLevel(Driver& driver) {
    const auto level = GameController::Existing();
    level->CleanUp();
    GameManager::Instance()->SetIsPausedInGameMenu(false);
    GameManager::Instance()->RunSingle();
    driver.Await([&] { return !level; }, "the level to be left", 30);
    driver.AwaitScene(Constants::LobbySceneName);
    driver.Wait(2);
}

}  // namespace

std::string LoadsCommand(Driver& driver, int times) {
    std::vector<std::string> levels;
    for (const std::string& scene : ScenesToVisit()) {
        if (scene.starts_with("Level ")) levels.push_back(scene);
    }
    if (levels.empty()) throw Failure("there is no level");

    StartGame(driver, Constants::MainSceneName);
    std::vector<Census> counts;
    for (int load = 0; load < times; ++load) {
        const std::string& level = levels[static_cast<std::size_t>(load) % levels.size()];
        StartLevel(driver, level);
        driver.SetAutopilot(true);
        driver.WaitUntil([] { return !GameController::Existing(); }, SecondsInLevel);
        driver.SetAutopilot(false);
        if (GameController::Existing()) LeaveLevel(driver);
        counts.push_back(Census::Take());
        fmt::print("{:2} {}: {}\n", load + 1, level, counts.back().Line());
    }
    if (times <= WarmUpLoads) return fmt::format("{} loads", times);

    // What a load leaves behind piles up: the last third of the loads after the warm-up stands higher than the first.
    // A signal drops the listeners of the departed only when it next takes one, so that count wavers a little.
    const auto warm = std::span(counts).subspan(WarmUpLoads);
    const auto third = std::max<std::size_t>(warm.size() / 3, 1);
    const auto mean = [](std::span<const Census> some, auto member) {
        double total = 0;
        for (const Census& census : some) total += static_cast<double>(census.*member);
        return total / static_cast<double>(some.size());
    };
    std::vector<std::string> growing;
    const auto check = [&](const char* what, auto member, double slack) {
        const double before = mean(warm.first(third), member);
        const double after = mean(warm.last(third), member);
        if (after > before + slack) growing.push_back(fmt::format("{} {:.1f} → {:.1f}", what, before, after));
    };
    check("rss MB", &Census::RssMb, RssSlackMb);
    check("objects", &Census::Objects, 0);
    check("components", &Census::Components, 0);
    check("timers", &Census::Timers, 0);
    check("listeners", &Census::Listeners, ListenerSlack);
    check("routines", &Census::Routines, 0);
    if (!growing.empty()) throw Failure(fmt::format("after {} loads: {}", times, fmt::join(growing, ", ")));
    return fmt::format("{} loads, flat after the first {}: {}", times, WarmUpLoads, counts.back().Line());
}

}  // namespace Playtest
