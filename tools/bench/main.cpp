/*
 * Reads the command line, runs the one benchmark that it names and prints the summary. The launch
 * command returns before a Runtime is made in this process; the other three share one Runtime, one
 * window size and one Driver. Logged errors count as a failure even when the benchmark itself got
 * through. A standard exception thrown on the way ends as a "failed:" line and a failing exit
 * code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "bench/Frames.h"
#include "bench/LaunchTime.h"
#include "bench/Loads.h"
#include "bench/Storm.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

using namespace Engine;

int main(int argc, char** argv) {
    Application::SetName("korvane");
    // Line by line, so that the figures and the log stay in order in a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    try {
        // CLI11 keeps references to these variables and writes to them while parsing, so they must
        // outlive the parser's work. An option that isn't given leaves its default; `seconds` then
        // stays empty, which sets no limit.
        std::uint64_t seed = 1;
        int shots = 0;
        int runs = 5;
        bool alone = false;
        bool arrivals = false;
        std::string scene;
        std::string window;
        std::optional<float> seconds;
        CLI::App app("Measures Korvane: what its frames cost, drawn or not.", "korvane-bench");
        // Exactly one subcommand must be given, which the choice further down relies on.
        app.require_subcommand(1);
        app.add_option("--seed", seed, "The same seed gives the same run (default: 1)")->type_name("N");
        CLI::App* storm =
            app.add_subcommand("storm", "Enemies among shots, undrawn, against the same in a bare Box2D world");
        storm->add_option("BULLETS", shots, "How many shots are alive at once")->required()->check(CLI::PositiveNumber);
        storm->add_flag("--game-only", alone, "Leave out the Box2D world, for a profiler's sake");
        CLI::App* frames = app.add_subcommand("frames", "Play a level on autopilot, drawing every frame at 540x960");
        frames->add_option("SCENE", scene, "The level's scene, or a boss fight such as Bosses/Boss1_1Fight")
            ->required();
        frames->add_option("--seconds", seconds, "Stop after this many game seconds, ended or not")
            ->type_name("S")
            ->check(CLI::PositiveNumber);
        frames->add_flag("--arrivals", arrivals,
                         "Also the slowest frame around the first copy of each template and sound");
        CLI::App* loads =
            app.add_subcommand("loads", "Go through the menus into each level, timing each scene's arrival");
        CLI::App* launch = app.add_subcommand(
            "launch", "Start the game on the display in DISPLAY, timing its window and its first frame");
        launch->add_option("--runs", runs, "How many times to start it (default: 5)")->check(CLI::PositiveNumber);
        launch->add_option("--window", window, "Have it play in a window of this size, not as its settings say")
            ->type_name("WxH");
        // A code returned here ends the program at once, before any game is started.
        if (const auto exitCode = Korvane::ReadCommandLine(app, argc, argv)) return *exitCode;

        if (launch->parsed()) {
            fmt::print("{}\n", Bench::LaunchCommand(runs, window));
            return EXIT_SUCCESS;
        }
        Runtime game(Korvane::LaunchOptions({}, seed));
        Screen::SetWindowSize({540, 960});
        // Made after the game that it drives, and so destroyed before it.
        Playtest::Driver driver(game);
        // With launch already dealt with, whatever is neither storm nor loads can only be frames.
        const std::string summary = storm->parsed()   ? Bench::StormCommand(driver, shots, alone)
                                    : loads->parsed() ? Bench::LoadsCommand(driver)
                                                      : Bench::FramesCommand(driver, scene, seconds, arrivals);
        // Checked before the summary is printed, so a run with errors ends without one, though
        // figures printed along the way remain in the output.
        if (Log::ErrorCount() > 0) throw Playtest::Failure(fmt::format("{} errors were logged", Log::ErrorCount()));
        fmt::print("{}\n", summary);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print("failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
