#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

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
/// The first round of loads, or at least this many, fills caches, pools and the allocator's free lists; the rest must
/// not grow.
constexpr std::size_t LeastWarmUpLoads = 5;
/// What the allocator's free lists may drift by, in megabytes, once warm.
constexpr double RssSlackMb = 4;
#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer holds freed memory back for a while, so memory only tells in a plain build.
constexpr bool IsMemoryTelling = false;
#else
constexpr bool IsMemoryTelling = true;
#endif
/// Listeners that have lost their owners and wait to be dropped.
constexpr double ListenerSlack = 12;

long WorldComponents() {
    long count = 0;
    World::Current().Top().Visit(Search::IncludeInactive, [&](const SceneObject& object) {
        count += std::ssize(object.Components());
        return true;
    });
    return count;
}

struct Census {
    double RssMb = 0;
    /// In the world; those of templates, which a level may first need on a later visit, come on top in `AllObjects`.
    long Objects = 0;
    long Components = 0;
    long AllObjects = 0;
    long Timers = 0;
    long Listeners = 0;
    long Routines = 0;

    static Census Take() {
        long pages = 0;
        long resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return {.RssMb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20),
                .Objects = World::ObjectCount(),
                .Components = WorldComponents(),
                .AllObjects = LiveCount<SceneObject>::Now(),
                .Timers = LiveCount<DummyTimer>::Now(),
                .Listeners = LiveCount<SignalListener>::Now(),
                .Routines = static_cast<long>(World::Current().Routines().Count())};
    }

    std::string Line() const {
        return fmt::format(
            "rss {:.1f} MB, objects {} ({} with templates), components {}, timers {}, listeners {}, "
            "routines {}",
            RssMb, Objects, AllObjects, Components, Timers, Listeners, Routines);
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
    const std::size_t warmUp = std::max(LeastWarmUpLoads, levels.size());
    if (counts.size() <= warmUp) return fmt::format("{} loads, too few to tell", times);

    // What a load leaves behind piles up: a level's second visit, after the warm-up, against its last. A signal drops
    // the listeners of the departed only when it next takes one, so that count wavers a little.
    std::vector<std::string> growing;
    const auto check = [&](const char* what, auto member, double slack) {
        for (std::size_t first = warmUp; first < warmUp + levels.size() && first < counts.size(); ++first) {
            std::size_t last = first;
            while (last + levels.size() < counts.size()) last += levels.size();
            const double before = static_cast<double>(counts[first].*member);
            const double after = static_cast<double>(counts[last].*member);
            if (after <= before + slack) continue;
            growing.push_back(
                fmt::format("{} after {} {:.1f} → {:.1f}", what, levels[first % levels.size()], before, after));
            return;
        }
    };
    if (IsMemoryTelling) check("rss MB", &Census::RssMb, RssSlackMb);
    check("objects", &Census::Objects, 0);
    check("components", &Census::Components, 0);
    check("timers", &Census::Timers, 0);
    check("listeners", &Census::Listeners, ListenerSlack);
    check("routines", &Census::Routines, 0);
    if (!growing.empty()) throw Failure(fmt::format("after {} loads: {}", times, fmt::join(growing, ", ")));
    return fmt::format("{} loads, flat after the first {}: {}", times, warmUp, counts.back().Line());
}

}  // namespace Playtest
