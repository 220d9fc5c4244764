/*
 * Runs the title screen, from putting the loading screen away to quitting. CurrentMenu chooses
 * between the game modes and the options; OnBasicClick flips it, and Refresh sets the button's
 * label to match. The back keys share that path. Waiting is done in routines, so frames go on
 * while the loading scene arrives or the exit sound plays.
 */
#include "ui/menu/MainMenuView.h"

#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/settings/GamepadSettings.h"
#include "core/utils/Constants.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/KeyGrab.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/text/Label.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

void MainMenuView::Describe(Fields<MainMenuView>& fields) {
    fields.Include<PanelMenuBase>();
    fields.Add("BasicBtnLabel", &MainMenuView::BasicBtnLabel);
    fields.Add("BackBtnName", &MainMenuView::BackBtnName);
    fields.Add("OptionsBtnName", &MainMenuView::OptionsBtnName);
    fields.Add("_exitGameAudioClip", &MainMenuView::_exitGameAudioClip);
    fields.Add("_pauseToExitGame", &MainMenuView::_pauseToExitGame);
    fields.Add("_panelExitGameUI", &MainMenuView::_panelExitGameUI);
    fields.Handler("OnBasicClick", &MainMenuView::OnBasicClick);
    fields.Handler("OnExitClick", &MainMenuView::OnExitClick);
}

void MainMenuView::OnStart() {
    PanelMenuBase::OnStart();
    Cursor::SetVisible(true);
    Time::SetScale(1);
    Refresh();
    MusicPlayer::Instance()->PlayRandomTrack();
    StartRoutine(PutLoadingScreenAway());
}

void MainMenuView::OnFrame() {
    const KeyCode cancel = GamepadSettings::GetShortcutKey(GamepadShortcuts::Cancel);
    const bool isBackPressed = Input::KeyDown(cancel) || Input::KeyDown(KeyCode::Escape);
    // OnBasicClick toggles, so without the Options check Escape would open the options from the
    // mode choice. A held key grab, or a modal that shuts this object out, keeps the press from
    // the menu.
    if (CurrentMenu == Menu::Options && isBackPressed && !KeyGrab::IsHeld() && Modal::Admits(Object())) OnBasicClick();
}

void MainMenuView::Refresh() {
    PanelMenuBase::Refresh();
    BasicBtnLabel->SetKey(CurrentMenu == Menu::Options ? BackBtnName : OptionsBtnName);
}

void MainMenuView::OnBasicClick() {
    SetMenuMode(CurrentMenu == Menu::Options ? Menu::GameMode : Menu::Options);
    Interface::Refocus();
}

// The menu can start with no loading screen present; its scene is then loaded additively, since a
// plain load would replace the menu. The loop waits frame by frame until the instance exists, as
// Hide is called on it.
Routine MainMenuView::PutLoadingScreenAway() {
    if (!LoadingScreen::Instance()) Scenes::Load(Constants::LoadingSceneName, LoadMode::Additive);
    while (!LoadingScreen::Instance()) co_await NextFrame();
    LoadingScreen::Instance()->Hide();
}

Routine MainMenuView::ExitGame() {
    _panelExitGameUI->SetActive(true);
    SoundPlayer::Instance()->PlayUISound(_exitGameAudioClip);
    // Quitting at once would cut the sound off; the default pause is 1 second.
    co_await Seconds(_pauseToExitGame);
    Application::Quit();
}

}  // namespace Korvane
