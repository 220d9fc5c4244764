/*
 * Runs the in-game menu from opening to closing. Initialize announces it, blurs the camera, pauses
 * the game outside a lobby and starts a routine that waits for a close request. Close takes these
 * steps back and tells the host. The ways out to the lobby and the main menu are first stored as a
 * callback, which runs when the player confirms.
 */
#include "ui/dialogs/IngameMenuView.h"

#include "core/events/SignalProvider.h"
#include "core/utils/Utils.h"
#include "engine/widgets/pictures/Picture.h"
#include "flow/camera/CameraController.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "ui/dialogs/MenuType.h"
#include "ui/dialogs/PauseRequester.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/options/OptionsView.h"

namespace Korvane {
namespace {

constexpr int FramesBeforeClosing = 3;

void CoverScreen() {
    if (const auto screen = LoadingScreen::Instance()) screen->ShowImmidiate();
}

}  // namespace

void IngameMenuView::Describe(Fields<IngameMenuView>& fields) {
    fields.Include<PanelMenuBase>();
    fields.Add("Options", &IngameMenuView::Options);
    fields.Add("BackToLobbyBtn", &IngameMenuView::BackToLobbyBtn);
    fields.Add("ConfirmationDialog", &IngameMenuView::ConfirmationDialog);
    fields.Add("Gradient", &IngameMenuView::Gradient);
    fields.Handler("OnContinueClick", &IngameMenuView::OnContinueClick);
    fields.Handler("OnOptionsClick", &IngameMenuView::OnOptionsClick);
    fields.Handler("OnBackToLobbyClick", &IngameMenuView::OnBackToLobbyClick);
    fields.Handler("OnExitClick", &IngameMenuView::OnExitClick);
    fields.Handler("OnConfirm", &IngameMenuView::OnConfirm);
    fields.Handler("HideConfirmation", &IngameMenuView::HideConfirmation);
}

void IngameMenuView::Initialize(Signal<> onCloseSignal) {
    SignalProvider::OnIngameMenuOpenSignal().Dispatch(MenuType::IngameMenu);
    if (const auto camera = CameraController::Instance()) camera->ShowBlur();
    // Kept from the opening on, so that Close resumes the game exactly when Initialize has paused
    // it, even if the scene would answer differently by then.
    _isLobbyScene = Utils::IsLobbyScene();
    if (!_isLobbyScene) SetPause(true);
    _onCloseSignal = std::move(onCloseSignal);
    Options->UseBackBtn();
    Options->OnCloseSignal.AddListener(this, [this] { SetMenuMode(Menu::GameMode); });

    BackToLobbyBtn->SetActive(!_isLobbyScene && !Utils::IsTutorial());
    // The condition groups as (lobby or main menu) ? 1 : 0.5, so a level stays half visible behind
    // the menu.
    Gradient->Alpha = _isLobbyScene || Utils::IsMainMenu() ? 1 : 0.5f;
    StartRoutine(CloseWhenAsked());
}

void IngameMenuView::OnStart() {
    PanelMenuBase::OnStart();
    // The request only raises a flag; CloseWhenAsked acts on it at the end of a frame.
    Object().Get<PauseRequester>()->OnRequestSignal.AddListener(this, [this] { _requireClose = true; });
}

// Waits three frame ends before it heeds requests. One raised before the first is dropped; one
// raised during the second or third stays set and closes the menu right after the wait.
Routine IngameMenuView::CloseWhenAsked() {
    for (int i = 0; i < FramesBeforeClosing; ++i) {
        co_await EndOfFrame();
        // The key that opened the menu may be seen by its own requester too.
        if (i == 0) _requireClose = false;
    }
    while (!_requireClose) co_await EndOfFrame();
    Close();
}

void IngameMenuView::Close() {
    // The menu can still be clicked while it fades, and the game must be resumed only once.
    if (std::exchange(_isClosed, true)) return;

    PanelMenuBase::Close();
    if (const auto camera = CameraController::Instance()) camera->HideBlur();
    if (!_isLobbyScene) SetPause(false);
    // Clears the flag in IgnameMenuListener, so that the next request can open a menu again.
    _onCloseSignal.Dispatch();
    SignalProvider::OnIngameMenuCloseSignal().Dispatch(MenuType::IngameMenu);
}

void IngameMenuView::SetPause(bool isPaused) {
    isPaused ? _pauser.PauseGame() : _pauser.ResumeGame();
    GameManager::Instance()->SetIsPausedInGameMenu(isPaused);
}

void IngameMenuView::OnOptionsClick() {
    ConfirmationDialog->Close();
    SetMenuMode(Menu::Options);
}

void IngameMenuView::OnBackToLobbyClick() { ShowComfirmation({this, &IngameMenuView::LeaveForLobby}); }

void IngameMenuView::OnExitClick() { ShowComfirmation({this, &IngameMenuView::LeaveForMainMenu}); }

void IngameMenuView::ShowComfirmation(Callback<> onConfirm) {
    // A later question replaces the action of an earlier one, so OnConfirm runs the last way out
    // that was chosen.
    _onConfirmCallback = std::move(onConfirm);
    ConfirmationDialog->Show();
}

void IngameMenuView::OnConfirm() { std::exchange(_onConfirmCallback, nullptr)(); }

void IngameMenuView::LeaveForLobby() {
    CoverScreen();
    GameController::Instance()->BackToLobby(0, true);
    GameManager::Instance()->SetIsPausedInGameMenu(false);
}

// From a lobby the scene is changed here, once the exit signal has gone out and the game has
// stopped. From a level, Close ends the pause first and GameController does the leaving.
void IngameMenuView::LeaveForMainMenu() {
    CoverScreen();
    const auto game = GameManager::Instance();
    game->SetIsPausedInGameMenu(false);
    if (_isLobbyScene) {
        SignalProvider::OnExitToMainMenuSignal().Dispatch();
        game->Stop();
        game->ServerChangeScene(Constants::MainSceneName);
    } else {
        Close();
        GameController::Instance()->ExitGame();
    }
}

}  // namespace Korvane
