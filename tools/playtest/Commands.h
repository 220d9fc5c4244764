#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/settings/GameDifficulty.h"
#include "playtest/Driver.h"
#include "playtest/Flight.h"

// The tool's commands. Each gets a game with no scene loaded, and returns the words that sum its run up, or throws.
namespace Playtest {

/// For the commands that play levels.
struct PlayOptions {
    Korvane::GameDifficulty Difficulty = Korvane::GameDifficulty::Normal;
    PictureOptions Pictures;
};

/// For the campaign.
struct CampaignOptions {
    PlayOptions Play;
    /// Stop once this scene is won; empty for the whole campaign.
    std::string Until;
    /// Whether materia and components are spent in the hangar between levels.
    bool Spends = true;
    /// The run fails when the campaign needs more.
    int MostAttempts = 40;
    /// The run fails when one level is lost more times than this in a row; none when empty.
    std::optional<int> MostLostInARow;
};

/// For one level on autopilot.
struct FlyOptions {
    PlayOptions Play;
    /// The ship that suits level number `Outfit`, rather than the one that suits the level flown.
    std::optional<int> Outfit;
    /// The run fails when the ship loses more than this share of its health, in percent, or is lost.
    std::optional<float> MostHealthLost;
};

/// For the monkey.
struct MonkeyOptions {
    float Minutes = 2;
    std::uint64_t Seed = 1;
};

/// Loads the scene and runs its first frame.
void StartGame(Driver& driver, const std::string& scene);

/// `file` "-" is standard input.
std::string ScriptCommand(Driver& driver, const std::string& file, const std::string& firstScene);

/// Loads all content, and logs an error for each fault in it.
std::string ContentCommand();

/// One level on autopilot, in the ship that suits its place in the campaign, or that of level number `Outfit`.
std::string FlyCommand(Driver& driver, const std::string& level, const FlyOptions& options);

/// From a fresh save and through the menus, `runs` arena runs on autopilot, fitting what they win in between.
std::string ArenaCommand(Driver& driver, int runs, const PlayOptions& options);

/// Reads each saved record of the data folder as the game would, and fails if one is damaged or a damaged one has
/// been set aside.
std::string RecordsCommand();

/// Plays the levels in turn, `times` loads in all, and fails unless memory and the counts of live objects,
/// components, timers, listeners and routines stay flat once the first few loads have warmed up.
std::string LoadsCommand(Driver& driver, int times);

/// Random input for that many game minutes, with stretches of autopilot. Whenever the game quits, `startGame` makes a
/// new one, which must find what the last one saved.
std::string MonkeyCommand(const std::function<std::unique_ptr<Engine::Runtime>()>& startGame,
                          const MonkeyOptions& options);

}  // namespace Playtest

namespace Playtest {

/// From the intro of a fresh save, plays the campaign through its menus, as a player would; prints a line for each
/// attempt at a level.
std::string CampaignCommand(Driver& driver, const CampaignOptions& options);

}  // namespace Playtest
