/*
 * Takes the game from wherever it stands into a given level by setting the mode, registering its
 * services and asking the GameManager to play the scene.
 */
#include "playtest/LevelShortcut.h"

#include "core/timers/TimerManager.h"
#include "core/utils/Constants.h"
#include "engine/scene/Scenes.h"
#include "flow/arena/ModeServiceProviders.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"

namespace Playtest {

using namespace Korvane;

void EnterModeOf(const std::string& level) {
    // A missing TimerManager is the sign that the shared services have not been created yet, so
    // later calls do not create them again.
    if (!TimerManager::Instance()) Instantiate(Assets::Require<Template>("Services"));
    if (level == Constants::ArenaSceneName) {
        GameManager::Instance()->Mode = GameManager::GameMode::Arena;
        Core::Services::ArenaServiceProvider().Provide();
    } else {
        GameManager::Instance()->Mode = GameManager::GameMode::Campaign;
        Core::Services::CampaignServiceProvider().Provide();
    }
}

void StartLevel(Driver& driver, const std::string& level) {
    if (!Scenes::Exists(level)) throw Failure("there is no such level");
    // This handle turns false once the old controller is gone, which lets the waits below tell the
    // level being left from the one being loaded.
    const auto previous = GameController::Existing();
    if (previous) previous->CleanUp();
    if (Scenes::ActiveName() == Constants::IntroSceneName) driver.AwaitScene(Constants::MainSceneName);
    EnterModeOf(level);

    const auto game = GameManager::Instance();
    game->SetIsPausedInGameMenu(false);
    if (game->IsCampaignMode()) {
        // A campaign level is entered by way of the lobby; the arena skips this step.
        game->RunSingle();
        driver.Await([&] { return !previous; }, "the level to be left", 30);
        driver.AwaitScene(Constants::LobbySceneName);
    }
    game->PlayScene = level;
    game->Play();
    driver.Await([&] { return !previous && GameController::Existing(); }, "the level to load", 30);
    driver.AwaitScene(level);
}

}  // namespace Playtest
