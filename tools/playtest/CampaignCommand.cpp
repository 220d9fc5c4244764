#include <fmt/format.h>

#include <filesystem>

#include "core/records/SaveData.h"
#include "core/settings/UserSettings.h"
#include "core/utils/Constants.h"
#include "engine/content/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Localization.h"
#include "flow/map/MissionPoint.h"
#include "flow/map/MissionsManager.h"
#include "playtest/Album.h"
#include "playtest/Commands.h"
#include "playtest/Shopping.h"
#include "playtest/Sight.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Playtest {

using namespace Korvane;

namespace {

/// A story note gets this long to come up on the map before the map is taken to be clear.
constexpr float SecondsForANote = 3;

PlayerData& Player() { return SaveData::Instance().GetPlayerData(0); }

void TapWhenShown(Driver& driver, std::string_view name) { driver.Tap(driver.Locate(name)); }

/// In the options of the main menu, as a player would before starting.
void ChooseDifficulty(Driver& driver, GameDifficulty difficulty) {
    if (UserSettings::Instance().Difficulty == difficulty) return;
    TapWhenShown(driver, "Main menu/Options");
    TapWhenShown(driver, "Game tab");
    TapWhenShown(driver, "Difficulty/Choice");
    driver.Tap(driver.LocateText(Localization::Get("Difficulty" + std::string(EnumName(difficulty)))));
    // The button that opened the options has become their way back.
    TapWhenShown(driver, "Main menu/Options");
    if (UserSettings::Instance().Difficulty != difficulty)
        throw Failure(fmt::format("the options did not set the difficulty {}", EnumName(difficulty)));
}

void EnterCampaign(Driver& driver, GameDifficulty difficulty) {
    StartGame(driver, Constants::IntroSceneName);
    driver.AwaitScene(Constants::MainSceneName);
    if (!SaveData::Instance().PassedLevels.empty())
        throw Failure("the campaign starts from a fresh save, and this data folder holds one in progress");
    ChooseDifficulty(driver, difficulty);
    TapWhenShown(driver, "Modes/Campaign");
    TapWhenShown(driver, "Play");
    driver.AwaitScene(Constants::LobbySceneName);
}

/// Waits for the map, and reads each story note that it brings up.
void SettleOnTheMap(Driver& driver) {
    driver.AwaitScene(Constants::LobbySceneName);
    driver.Await([] { return MissionsManager::Instance() && MissionsManager::Instance()->IsReady(); },
                 "the map to be ready", 30);
    const auto note = [] { return World::FindComponent<StoryNotificationView>(); };
    while (driver.WaitUntil([&] { return note() && FindObjectOnScreen("Understood"); }, SecondsForANote)) {
        const auto shown = note();
        TapWhenShown(driver, "Understood");
        driver.Await([&] { return !shown || !shown->IsActiveAndEnabled(); }, "the story note to close", 10);
    }
}

/// The open mission to fly next: a side mission first, as it may help, then the main one. The tutorial is left out:
/// the first level has taught the ship by then.
std::optional<std::string> NextMission() {
    std::optional<std::string> main;
    for (const auto& point : MissionsManager::Instance()->Missions) {
        if (point->SceneName() == Constants::TutorialSceneName) continue;
        if (point->Status() == MissionStatus::SideCurrent) return point->SceneName();
        if (point->Status() == MissionStatus::MainCurrent && !main) main = point->SceneName();
    }
    return main;
}

std::string Describe(const Affordable& affordable) {
    if (affordable.IsNothing()) return "nothing affordable";
    return fmt::format("affordable: {} upgrades, {} blueprints", affordable.Upgrades, affordable.Blueprints);
}

/// Once its figures have been counted up, as a player waits for the button to light; gives the stars it showed.
int CloseTheEndDialog(Driver& driver) {
    const auto button = [] {
        const auto object = World::Find("Page/Continue");
        return object ? object->Get<Button>() : nullptr;
    };
    driver.Await([&] { return button() && button()->IsEnabled(); }, "the end dialog to count up", 60);
    int stars = 0;
    for (const char* star : {"Star1/Won", "Star2/Won", "Star3/Won"}) stars += FindObjectOnScreen(star).has_value();
    TapWhenShown(driver, "Page/Continue");
    return stars;
}

struct Tally {
    int Attempts = 0;
    int Defeats = 0;
    /// Defeats since the last victory, all of them of the level now on offer.
    int DefeatsInARow = 0;
    float Seconds = 0;
    int Materia = 0;
};

std::string PlayCampaign(Driver& driver, const CampaignOptions& options) {
    if (!options.Until.empty() && !Scenes::Exists(options.Until))
        throw Failure(fmt::format("there is no scene \"{}\"", options.Until));
    EnterCampaign(driver, options.Play.Difficulty);

    Tally tally;
    std::string last;
    bool hasWon = false;
    for (bool isOver = false; !isOver;) {
        SettleOnTheMap(driver);
        if (std::exchange(hasWon, false)) fmt::print("  {}\n", Describe(WhatIsAffordable()));
        if (options.Spends) {
            if (const std::string spent = GoShopping(driver); !spent.empty()) fmt::print("  {}\n", spent);
        }
        const auto mission = NextMission();
        if (!mission) throw Failure("the map offers no mission, but the campaign is not over");
        if (!Scenes::Exists(*mission))
            throw Failure(fmt::format("the map offers \"{}\", and there is no such scene", *mission));
        if (tally.Attempts == options.MostAttempts)
            throw Failure(fmt::format("{} attempts were not enough; \"{}\" is next", tally.Attempts, *mission));

        const int materia = Player().Materia;
        TapWhenShown(driver, *mission);
        TapWhenShown(driver, "Launch");
        driver.AwaitScene(*mission);
        ++tally.Attempts;
        const FlightReport report =
            FlyToTheEnd(driver, options.Play.Pictures, fmt::format("{:02} {}", tally.Attempts, *mission));
        tally.Seconds += report.Seconds;
        tally.Defeats += !report.IsVictory;
        tally.DefeatsInARow = report.IsVictory ? 0 : tally.DefeatsInARow + 1;
        const int stars = CloseTheEndDialog(driver);
        const bool isLastLevel = report.IsVictory && *mission == Constants::LastGameLevelName;
        if (isLastLevel) {
            // The campaign closes with its movie, and then the game goes where it goes.
            driver.AwaitScene(Constants::VideoSceneName);
            driver.Await([] { return Scenes::ActiveName() != Constants::VideoSceneName; }, "the end of the movie");
        }
        driver.AwaitScene(Constants::LobbySceneName);

        const int earned = Player().Materia - materia;
        tally.Materia += earned;
        fmt::print("{:2}. {}: {}, {:.0f} s, {:.0f}% killed, {} stars, {} materia ({} in hand)\n", tally.Attempts,
                   *mission, report.IsVictory ? "victory" : "defeat", report.Seconds, report.KillPercentage, stars,
                   earned, Player().Materia);
        if (options.MostLostInARow && tally.DefeatsInARow > *options.MostLostInARow)
            throw Failure(fmt::format("\"{}\" was lost {} times in a row", *mission, tally.DefeatsInARow));
        if (report.IsVictory) last = *mission;
        hasWon = report.IsVictory;
        isOver = isLastLevel || (report.IsVictory && *mission == options.Until);
    }
    return fmt::format(
        "campaign through \"{}\" on {} in {} attempts, {} of them lost, {:.0f} s in levels, {} materia "
        "earned, {} left; the game is in \"{}\"",
        last, EnumName(options.Play.Difficulty), tally.Attempts, tally.Defeats, tally.Seconds, tally.Materia,
        Player().Materia, Scenes::ActiveName());
}

}  // namespace

std::string CampaignCommand(Driver& driver, const CampaignOptions& options) {
    try {
        return PlayCampaign(driver, options);
    } catch (const Failure&) {
        TakePicture(options.Play.Pictures.Folder, "failure");
        throw;
    }
}

}  // namespace Playtest
