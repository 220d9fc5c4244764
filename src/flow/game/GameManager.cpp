#include "flow/game/GameManager.h"

#include "core/events/SignalProvider.h"
#include "core/records/SaveData.h"
#include "core/utils/Constants.h"
#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {
namespace {

void Cover() {
    if (const auto screen = LoadingScreen::Instance()) screen->ShowImmidiate();
}

void Uncover() {
    if (const auto screen = LoadingScreen::Instance()) screen->Hide();
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("Mode", &GameManager::Mode);
    fields.Add("TimeScaleOnFingerUp", &GameManager::TimeScaleOnFingerUp);
    fields.Add("PlayScene", &GameManager::PlayScene);
}

void GameManager::OnCreate() {
    BecomeLastingInstance(SpareCopy::DestroysObject);
    SignalProvider::OnPlayedDeathSignal().AddListener(this, [this](Ref<Ship>) { _isShipMovedOnStart = true; });
    Scenes::Loaded().AddListener(this, [this](const std::string&, LoadMode mode) {
        if (mode != LoadMode::Single) return;
        ClearLevelFlags();
        if (Utils::IsLobbyScene()) StartHost();
    });
}

void GameManager::OnFrame() {
    if (_isPausedInGameMenu) return;
    const bool playerIsFlying =
        Utils::IsGameScenePene() && !_isShipMovedOnStart && !_isShipMovedOnEnd && !_isShowLevelEnded;
    Time::SetScale(playerIsFlying && Input::Fingers().empty() ? TimeScaleOnFingerUp : 1);
}

void GameManager::RunSingle() { CreateLobby(GameMode::Campaign); }

void GameManager::RunArena() { CreateLobby(GameMode::Arena); }

void GameManager::Stop() { Mode = GameMode::None; }

void GameManager::ServerChangeScene(std::string sceneName) { StartRoutine(LoadScenesRoutine(std::move(sceneName))); }

void GameManager::ServerReturnToLobby() { StartRoutine(FakeLoadSceneRoutine(LobbyScene())); }

void GameManager::LoadVideoScene(std::string sceneName) { StartRoutine(FakeLoadSceneRoutine(std::move(sceneName))); }

void GameManager::CreateLobby(GameMode mode) {
    Mode = mode;
    ServerChangeScene(LobbyScene());
}

const char* GameManager::LobbyScene() const {
    return IsArenaMode() ? Constants::ArenaLobbySceneName : Constants::LobbySceneName;
}

void GameManager::StartHost() {
    if (!IsCampaignMode() || SaveData::Instance().IsTutorialComplete()) return;
    CallAfter(1, [this] {
        PlayScene = Constants::TutorialSceneName;
        Play();
    });
}

// A level can be left at any moment, and a flag left raised would switch the next level's slow motion off.
void GameManager::ClearLevelFlags() { _isShipMovedOnStart = _isShipMovedOnEnd = _isShowLevelEnded = false; }

Routine GameManager::LoadScenesRoutine(std::string sceneName) {
    Cover();
    // Behind the cover, the scene is read and the driver gets ready, once, what the levels' screen effects need:
    // the load itself then has less to do.
    co_await NextFrame();
    Graphics::WarmUp();
    Scenes::ReadAhead(sceneName);
    co_await Seconds(0.5f);
    const auto load = Scenes::LoadAsync(sceneName);
    while (!load->IsDone) co_await NextFrame();
    co_await Seconds(0.1f);
    Uncover();
    if (load->Failed) {
        // A broken scene leaves the one before running. The player is told, and a movie that led to the level would
        // stand still for good, so the lobby takes its place.
        SignalProvider::OnSceneLoadFailedSignal().Dispatch(sceneName);
        if (Scenes::ActiveName() == Constants::VideoSceneName) ServerReturnToLobby();
    }
}

Routine GameManager::FakeLoadSceneRoutine(std::string sceneName) {
    Cover();
    Scenes::Load(sceneName);
    co_await Seconds(1);
    Uncover();
}

}  // namespace Korvane
