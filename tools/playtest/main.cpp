/*
 * Reads the command line, runs the one subcommand it names and reports the outcome as a printed
 * line and an exit code. AddGameOptions and AddCommands bind the options to a single Flags object,
 * and AddCommands also returns a callable for each subcommand. Run starts a game and a driver and
 * hands the driver to that callable, except for the monkey, which starts its own games. A thrown
 * exception or a logged error makes the run fail.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "playtest/Commands.h"

namespace {

using namespace Engine;
using namespace Playtest;

using Command = std::function<std::string(Driver&)>;

// The parser writes straight into these fields, and the commands read them later by reference, so
// the object must stay in place until the command has finished. A field whose option is not given
// keeps the default set here or in its own type.
struct Flags {
    std::string DataFolder;
    std::string CloudFolder;
    std::uint64_t Seed = 1;
    std::optional<Resolution> Size;
    std::vector<std::string> MoreContent;

    std::string Script;
    std::string FirstScene = Korvane::FirstScene;

    PlayOptions Play;
    std::string Level;
    FlyOptions Fly;
    CampaignOptions Campaign;
    int Runs = 1;
    MonkeyOptions Monkey;
    int Loads = 50;
};

void AddGameOptions(CLI::App& app, Flags& flags) {
    Korvane::AddDataFolderOption(app, flags.DataFolder, "The folder of saves and settings (default: a temporary one)");
    Korvane::AddCloudOption(app, flags.CloudFolder);
    app.add_option("--seed", flags.Seed, "The same seed and input give the same run (default: 1)")->type_name("N");
    Korvane::AddSizeOption(app, "--size", flags.Size, "The size of the window that is played in (default: 540x960)");
    // Can be repeated, but takes one folder each time. Otherwise the list would also swallow the
    // words after it, such as the name of the subcommand.
    app.add_option("--content", flags.MoreContent, "More content, which hides the game's own where paths are equal")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
}

// Called once each for fly, campaign and arena, with a separate PlayOptions for each, so their
// settings do not mix.
void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    using enum Korvane::GameDifficulty;
    const std::map<std::string, Korvane::GameDifficulty> names{{"Easy", Easy}, {"Normal", Normal}, {"Hard", Hard}};
    // The transformer turns the name into its enum value in any letter case and rejects other
    // words. The empty description keeps its table of values out of the help.
    command.add_option("--difficulty", options.Difficulty, "Easy, Normal (the default) or Hard")
        ->transform(CLI::CheckedTransformer(names, CLI::ignore_case).description(""))
        ->type_name("D");
    command.add_option("--shots", options.Pictures.Folder, "Write pictures and contact sheets there")->type_name("DIR");
    command.add_option("--every", options.Pictures.Interval, "Game seconds between pictures (default: 15)")
        ->type_name("S")
        ->check(CLI::PositiveNumber);
}

// The keys point to subcommands owned by the app, and the callables refer to the caller's flags,
// so both must outlive the map. The callables read the flags only when run, after parsing has
// filled them in.
std::map<const CLI::App*, Command> AddCommands(CLI::App& app, Flags& flags) {
    std::map<const CLI::App*, Command> commands;

    CLI::App* script = app.add_subcommand("script", "Start the game and carry out the lines of a script");
    script->add_option("FILE", flags.Script, "The script; - reads standard input")->required();
    script->add_option("--scene", flags.FirstScene, "Start in this scene, not the intro")->type_name("NAME");
    commands[script] = [&](Driver& driver) { return ScriptCommand(driver, flags.Script, flags.FirstScene); };

    CLI::App* content = app.add_subcommand("content", "Load all content and report what is broken or unused");
    // The driver goes unused, but Run has already started a game by the time this is called.
    commands[content] = [](Driver&) { return ContentCommand(); };

    CLI::App* fly = app.add_subcommand("fly", "Play one level on autopilot, in a ship that suits it");
    fly->add_option("LEVEL", flags.Level, "The level's scene")->required();
    fly->add_option("--outfit", flags.Fly.Outfit, "Use the ship that suits level N instead")->type_name("N");
    fly->add_option("--most-health-lost", flags.Fly.MostHealthLost,
                    "Fail if the ship loses more than P percent of its health")
        ->type_name("P")
        ->check(CLI::Range(0.f, 100.f));
    AddPlayOptions(*fly, flags.Fly.Play);
    commands[fly] = [&](Driver& driver) { return FlyCommand(driver, flags.Level, flags.Fly); };

    CLI::App* campaign = app.add_subcommand("campaign", "Play the campaign from a fresh save through its menus");
    campaign->add_option("--until", flags.Campaign.Until, "Stop once this scene is won")->type_name("SCENE");
    campaign->add_option("--attempts", flags.Campaign.MostAttempts, "Fail if it takes more attempts (default: 40)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    campaign
        ->add_option("--most-in-a-row", flags.Campaign.MostLostInARow, "Fail if one level is lost more times in a row")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    // The {false} makes the flag store false in Spends when it is given; without the flag, the
    // field keeps its default.
    campaign->add_flag("--no-spending{false}", flags.Campaign.Spends, "Never spend materia or components");
    AddPlayOptions(*campaign, flags.Campaign.Play);
    commands[campaign] = [&](Driver& driver) { return CampaignCommand(driver, flags.Campaign); };
    CLI::App* arena = app.add_subcommand("arena", "Play arena runs through the menus, fitting what they win");
    arena->add_option("--runs", flags.Runs, "How many runs (default: 1)")->type_name("N")->check(CLI::PositiveNumber);
    AddPlayOptions(*arena, flags.Play);
    commands[arena] = [&](Driver& driver) { return ArenaCommand(driver, flags.Runs, flags.Play); };

    CLI::App* monkey = app.add_subcommand("monkey", "Random input, and stretches of autopilot, on every screen");
    monkey->add_option("--minutes", flags.Monkey.Minutes, "Game minutes to play (default: 2)")
        ->type_name("M")
        ->check(CLI::PositiveNumber);
    // Left empty on purpose: Run takes an empty command as the sign to call RunMonkey, which needs
    // to start games repeatedly and not be handed one.
    commands[monkey] = {};

    CLI::App* records = app.add_subcommand("records", "Check that the saved records of the data folder are sound");
    commands[records] = [](Driver&) { return RecordsCommand(); };

    CLI::App* loads = app.add_subcommand("loads", "Load levels many times, and check that nothing piles up");
    loads->add_option("N", flags.Loads, "How many loads (default: 50)")->check(CLI::PositiveNumber);
    commands[loads] = [&](Driver& driver) { return LoadsCommand(driver, flags.Loads); };

    return commands;
}

RuntimeOptions GameOptions(const Flags& flags) {
    RuntimeOptions options = Korvane::LaunchOptions(flags.DataFolder, flags.Seed);
    options.CloudFolder = flags.CloudFolder;
    // The extra folders go ahead of the game's own and keep their order: with --content a
    // --content b, the roots are a, b, then the rest.
    options.ContentRoots.insert(options.ContentRoots.begin(), flags.MoreContent.begin(), flags.MoreContent.end());
    return options;
}

/// Plays game after game in one data folder, which outlives them.
std::string RunMonkey(Flags flags) {
    // Filled only when no data folder was given. It is declared out here so that the folder lasts
    // until MonkeyCommand returns, across all the games it starts.
    std::optional<TemporaryFolder> scratch;
    // The flags are a copy, so filling in the folder and the seed does not touch the caller's.
    if (flags.DataFolder.empty()) flags.DataFolder = scratch.emplace().Path().string();
    // One --seed thus governs both the game and the random input.
    flags.Monkey.Seed = flags.Seed;
    const auto startGame = [&] {
        auto game = std::make_unique<Runtime>(GameOptions(flags));
        if (flags.Size) Screen::SetWindowSize(*flags.Size);
        return game;
    };
    return MonkeyCommand(startGame, flags.Monkey);
}

std::string Run(const Command& command, const Flags& flags) {
    if (!command) return RunMonkey(flags);
    // The game is declared before the driver that uses it, so the driver is destroyed first.
    Runtime game(GameOptions(flags));
    if (flags.Size) Screen::SetWindowSize(*flags.Size);
    Driver driver(game);
    return command(driver);
}

}  // namespace

int main(int argc, char** argv) {
    Application::SetName("korvane");
    // Line by line, so that what is printed and what is logged stay in order in a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    try {
        // Declared before the app and the commands, which both refer to it, so it is destroyed
        // after them.
        Flags flags;
        CLI::App app("Plays Korvane through its input, as fast as it can, with no display or sound.",
                     "korvane-playtest");
        // Exactly one subcommand is required, which is why front() below has something to return.
        // Fallthrough lets game options follow the subcommand, as in "fly LEVEL --seed 3".
        // Subcommands inherit it when they are created, so it must be set before AddCommands.
        app.require_subcommand(1)->fallthrough();
        AddGameOptions(app, flags);
        const auto commands = AddCommands(app, flags);
        // A value means the run ends here with that exit code, before any game is started.
        if (const auto exitCode = Korvane::ReadCommandLine(app, argc, argv)) return *exitCode;

        const std::string summary = Run(commands.at(app.get_subcommands().front()), flags);
        // A command that returned normally still fails if anything was logged as an error. Run has
        // destroyed its game by now, so errors logged while it shut down count as well.
        if (Log::ErrorCount() > 0) throw Failure(fmt::format("{} errors were logged; {}", Log::ErrorCount(), summary));
        fmt::print("{}\n", summary);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failures go to standard output like the summary; the exit code tells them apart.
        fmt::print("failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
