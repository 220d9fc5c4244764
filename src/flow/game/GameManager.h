#pragma once

#include <string>

#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// The game's flow, for the whole process: the chosen mode, scene changes behind the loading screen, and the slow
/// motion that sets in whenever the player lets go of the screen.
class GameManager : public Component, public TemplateSingleton<GameManager> {
public:
    enum class GameMode { None, Campaign, Arena };

    static void Describe(Fields<GameManager>& fields);

    GameMode Mode = GameMode::None;
    float TimeScaleOnFingerUp = 0.2f;
    /// The scene that `Play` loads.
    std::string PlayScene;

    bool IsMode(GameMode mode) const { return Mode == mode; }
    bool IsNoneMode() const { return IsMode(GameMode::None); }
    bool IsCampaignMode() const { return IsMode(GameMode::Campaign); }
    bool IsArenaMode() const { return IsMode(GameMode::Arena); }

    /// Choose a mode and go to its lobby.
    void RunSingle();
    void RunArena();
    /// Forgets the mode, on the way back to the main menu.
    void Stop();

    void Play() { ServerChangeScene(PlayScene); }
    void ServerChangeScene(std::string sceneName);
    void ServerReturnToLobby();
    void LoadVideoScene(std::string sceneName);

    /// While set, the pause owns the time scale.
    bool IsPausedInGameMenu() const { return _isPausedInGameMenu; }
    void SetIsPausedInGameMenu(bool paused) { _isPausedInGameMenu = paused; }

    /// Each of these three keeps the slow motion off while it is set.
    bool IsShipMovedOnStart() const { return _isShipMovedOnStart; }
    void SetIsShipMovedOnStart(bool moving) { _isShipMovedOnStart = moving; }
    bool IsShipMovedOnEnd() const { return _isShipMovedOnEnd; }
    void SetIsShipMovedOnEnd(bool moving) { _isShipMovedOnEnd = moving; }
    bool IsShowLevelEnded() const { return _isShowLevelEnded; }
    void SetIsShowLevelEnded(bool showing) { _isShowLevelEnded = showing; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void CreateLobby(GameMode mode);
    const char* LobbyScene() const;
    void StartHost();
    void ClearLevelFlags();
    Routine LoadScenesRoutine(std::string sceneName);
    Routine FakeLoadSceneRoutine(std::string sceneName);

    bool _isPausedInGameMenu = false;
    bool _isShipMovedOnStart = false;
    bool _isShipMovedOnEnd = false;
    bool _isShowLevelEnded = false;
};

}  // namespace Korvane
