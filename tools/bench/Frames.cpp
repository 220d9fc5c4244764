#include "bench/Frames.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "bench/Measures.h"
#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "playtest/Flight.h"
#include "playtest/LevelShortcut.h"
#include "playtest/Outfit.h"

namespace Bench {

using namespace Engine;

namespace {

/// The campaign level that ends on each fight, whose ship meets it there.
const std::map<std::string, int> FightLevels{{"Bosses/Boss1_1Fight", 3},    {"Bosses/Boss1_4Fight", 5},
                                             {"Bosses/BossMeteorFight", 8}, {"Bosses/TwinFight", 10},
                                             {"Bosses/Boss3_1Fight", 12},   {"Bosses/Boss3_3Fight", 15},
                                             {"Bosses/Boss4_3Fight", 17},   {"Bosses/Boss4_4Fight", 20}};

struct Level {
    std::string Scene;
    int Outfit = 0;
};

/// A fight gets a level of its own, which begins just below the boss.
Level LevelFor(const std::string& scene) {
    if (Scenes::Exists(scene)) return {scene, Korvane::Utils::GetSceneIdx(scene)};
    const auto fight = FightLevels.find(scene);
    if (fight == FightLevels.end())
        throw Playtest::Failure(fmt::format("there is no scene or boss fight \"{}\"", scene));
    const std::string name = "Level 901";
    ContentFiles::Provide("Scenes/" + name + Template::Extension, fmt::format(R"(
from: Levels/Base
children: [{{name: ScrollableBackground, children: [{{name: Fight, from: {}, position: [0, 29]}}]}}])",
                                                                              scene));
    return {name, fight->second};
}

/// The frames after an arrival that may still pay for it: its first draw, and whatever it sets off at once.
constexpr std::size_t ArrivalFrames = 3;
constexpr std::string_view CopySuffix = "(Clone)";

/// The first frame in which each template's copy, and each sound, turned up: every shot, gun, super weapon, enemy and
/// effect is a copy.
class Arrivals {
public:
    void Note(std::size_t frame) {
        for (const Ref<SceneObject>& root : World::Roots()) NoteCopies(*root, frame);
        for (const std::string& clip : Audio::PlayingClips()) NoteFirst("sound " + clip, frame);
    }

    /// One line for each arrival, the costliest first: the slowest of its frames, and when it came.
    void Print(const std::vector<double>& frames, float secondsPerFrame) const {
        std::vector<std::pair<double, std::string>> lines;
        int over = 0;
        for (const auto& [name, first] : _first) {
            const auto end = std::min(frames.size(), first + ArrivalFrames);
            const double worst = first < end ? *std::max_element(frames.begin() + first, frames.begin() + end) : 0;
            over += worst > SmoothFrameMs;
            lines.emplace_back(worst, fmt::format("arrival {:.1f} ms, {:.1f} s in: {}", worst,
                                                  static_cast<float>(first) * secondsPerFrame, name));
        }
        std::ranges::sort(lines, std::greater{});
        for (const auto& [worst, line] : lines) fmt::print("{}\n", line);
        PrintFigure("arrivals", static_cast<double>(lines.size()));
        PrintFigure("arrivals_over_16ms", over);
    }

private:
    static constexpr double SmoothFrameMs = 16;

    void NoteCopies(const SceneObject& object, std::size_t frame) {
        if (object.Name().ends_with(CopySuffix)) {
            NoteFirst("copy " + object.Name().substr(0, object.Name().size() - CopySuffix.size()), frame);
        }
        for (int i = 0; i < object.ChildCount(); ++i) NoteCopies(object.Child(i), frame);
    }

    void NoteFirst(std::string name, std::size_t frame) { _first.try_emplace(std::move(name), frame); }

    std::map<std::string, std::size_t> _first;
};

struct Samples {
    std::vector<double> Simulation;
    std::vector<double> Frame;
    int MostDrawCalls = 0;
    /// When the slowest frame was, in unscaled seconds.
    float WorstAt = 0;
};

}  // namespace

std::string FramesCommand(Playtest::Driver& driver, const std::string& scene, std::optional<float> seconds,
                          bool arrivals) {
    const Level level = LevelFor(scene);

    // Every frame is drawn, as in a window, so that the level does not pay for what the lobby has already shown. Only
    // the level's own frames count. The autopilot's thinking is left out: it is the player's, not the game's.
    Samples samples;
    Arrivals firsts;
    bool isCounting = false;
    driver.RunFrame = [&](Runtime& game) {
        const auto start = Clock::now();
        double simulation = 0;
        game.Frame(Playtest::Driver::FrameSeconds, [&] {
            simulation = MillisecondsSince(start);
            Graphics::DrawFrame();
            Graphics::Finish();
        });
        if (!isCounting) return;
        const double whole = MillisecondsSince(start);
        if (samples.Frame.empty() || whole > *std::ranges::max_element(samples.Frame)) {
            samples.WorstAt = Time::UnscaledNow();
        }
        samples.Simulation.push_back(simulation);
        samples.Frame.push_back(whole);
        samples.MostDrawCalls = std::max(samples.MostDrawCalls, Graphics::DrawCalls());
        if (arrivals) firsts.Note(samples.Frame.size() - 1);
    };
    Playtest::EnterModeOf(level.Scene);
    driver.Step();
    Playtest::OutfitFor(level.Outfit);
    Playtest::StartLevel(driver, level.Scene);

    isCounting = true;
    const float began = Time::UnscaledNow();
    if (seconds) {
        driver.SetAutopilot(true);
        driver.Wait(*seconds);
        driver.SetAutopilot(false);
    } else {
        fmt::print("{}\n", Playtest::FlyToTheEnd(driver, {}, level.Scene).Summary());
    }
    driver.RunFrame = nullptr;
    if (samples.Frame.empty()) throw Playtest::Failure("the level ended before it was drawn");

    fmt::print("renderer {}\nframes {}, the slowest {:.1f} s in, the median {:.1f} ms\n", Graphics::RendererName(),
               samples.Frame.size(), samples.WorstAt - began, Percentile(samples.Frame, 0.5));
    if (arrivals) firsts.Print(samples.Frame, Playtest::Driver::FrameSeconds);
    PrintFigure("frame_ms_max", *std::ranges::max_element(samples.Frame));
    PrintFigure("draw_calls_max", samples.MostDrawCalls);
    PrintFigure("peak_rss_mb", PeakResidentMegabytes());
    PrintFigure("sim_ms_p99", Percentile(samples.Simulation, 0.99));
    return fmt::format("frame_ms_p99 {:.3f}", Percentile(samples.Frame, 0.99));
}

}  // namespace Bench
