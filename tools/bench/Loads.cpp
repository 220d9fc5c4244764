#include "bench/Loads.h"

#include <fmt/format.h>

#include "app/Launch.h"
#include "bench/Measures.h"
#include "core/utils/Constants.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "playtest/LevelShortcut.h"

namespace Bench {

using namespace Engine;

namespace {

/// Adds up the frames that a scene load spans. A load is under way from the frame after it is asked for until the
/// frame that brings the scene in, which is also the first to draw it.
class LoadClock : public Tracked {
public:
    LoadClock() { Scenes::Loaded().AddListener(this, &LoadClock::Arrived); }

    void Frame(Runtime& game) {
        const bool isLoading = Scenes::IsLoading();
        const auto start = Clock::now();
        game.Frame(Playtest::Driver::FrameSeconds, [] {
            Graphics::DrawFrame();
            Graphics::Finish();
        });
        if (!isLoading && _arrived.empty()) return;
        _spent += MillisecondsSince(start);
        // A scene that asks for another at once hands the following frames on to that one.
        if (_arrived.empty()) return;
        for (const std::string& name : std::exchange(_arrived, {})) {
            _worst = std::max(_worst, _spent);
            std::string key = "load_ms_" + name;
            std::ranges::replace(key, ' ', '_');
            PrintFigure(key.c_str(), _spent);
        }
        _spent = 0;
    }

    double Worst() const { return _worst; }

private:
    void Arrived(const std::string& name, LoadMode) { _arrived.push_back(name); }

    std::vector<std::string> _arrived;
    double _spent = 0;
    double _worst = 0;
};

}  // namespace

std::string LoadsCommand(Playtest::Driver& driver) {
    LoadClock clock;
    driver.RunFrame = [&](Runtime& game) { clock.Frame(game); };
    // The intro's movie has a length of its own to wait out, so the main menu is brought in straight after its start.
    Scenes::Load(Korvane::FirstScene);
    driver.Step(2);
    Scenes::Load(Korvane::Constants::MainSceneName);
    driver.AwaitScene(Korvane::Constants::MainSceneName);
    for (const char* level : {"Level 0", "Level 1", "Level 2"}) {
        Playtest::StartLevel(driver, level);
        driver.Wait(1);
    }
    driver.RunFrame = nullptr;
    return fmt::format("load_ms_max {:.3f}", clock.Worst());
}

}  // namespace Bench
