#pragma once

#include "flow/game/PauseController.h"
#include "ui/dialogs/PanelMenuBase.h"

namespace Engine {
class Picture;
}

namespace Korvane {

class OptionsView;

/// The menu over a level or a lobby: continue, options, and the ways out. Over a level it pauses the game.
class IngameMenuView : public PanelMenuBase {
public:
    static void Describe(Fields<IngameMenuView>& fields);

    /// Called by the host before the menu starts. The signal is dispatched when the menu closes.
    void Initialize(Signal<> onCloseSignal);
    void Close() override;

    void OnContinueClick() { Close(); }
    void OnOptionsClick();
    void OnBackToLobbyClick();
    void OnExitClick();

    void ShowComfirmation(Callback<> onConfirm);
    void OnConfirm();
    void HideConfirmation() { ConfirmationDialog->Close(); }

    Ref<OptionsView> Options;
    Ref<SceneObject> BackToLobbyBtn;
    Ref<Korvane::ConfirmationDialog> ConfirmationDialog;
    /// Hides what lies behind: wholly in a lobby, by half in a level.
    Ref<Picture> Gradient;

private:
    void OnStart() override;
    void OnDestroy() override { _pauser.Dispose(); }

    Routine CloseWhenAsked();
    void SetPause(bool isPaused);
    void LeaveForLobby();
    void LeaveForMainMenu();

    Signal<> _onCloseSignal;
    Callback<> _onConfirmCallback;
    PauseController _pauser;
    bool _isLobbyScene = false;
    bool _requireClose = false;
    bool _isClosed = false;
};

}  // namespace Korvane
