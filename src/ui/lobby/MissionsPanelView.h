#pragma once

#include "core/services/ComponentSingleton.h"
#include "ui/lobby/LobbyPanelView.h"

namespace Engine {
class Button;
}

namespace Korvane {

class MissionsManager;

enum class LobbyState { None, Lobby, Hangar, ReadyToPlay, Countdown };

/// The campaign's lobby: the buttons around the mission map. They do nothing until the map is ready.
class MissionsPanelView : public LobbyPanelView, public ComponentSingleton<MissionsPanelView> {
public:
    static void Describe(Fields<MissionsPanelView>& fields);

    Ref<Button> StartBtn, HangarBtn;
    Signal<> OnStartClickSignal;
    Signal<LobbyState> OnStateChangeSignal;

    void Show() override;
    void OnHangarClick() override;
    /// Leaves for the selected level, once however often it is asked.
    void OnStartClick() override;
    void OnStartClickGamePad() override { OnStartClick(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void EnterCampaign();
    bool TakesOrders() const;
    void SetButtonsEnabled(bool enabled);
    void HideButtons();
    void ShowButtons(bool shown);
    void OnLevelLoadFailed();

    Ref<SceneObject> _hangar;
    Ref<MissionsManager> _missionsManager;
    bool _isStarting = false;
};

}  // namespace Korvane
