#include "ui/lobby/LobbyShortcuts.h"

#include "core/settings/GamepadSettings.h"
#include "core/settings/UserSettings.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "flow/map/MissionPoint.h"
#include "ui/lobby/MissionsPanelView.h"

namespace Korvane {

namespace {

/// Whether confirming means "launch", rather than a click on the button that the focus or the pad's pointer is on.
bool IsLaunchAsked() {
    const bool byPad = Input::KeyDown(GamepadSettings::GetShortcutKey(GamepadShortcuts::Confirm));
    if (!byPad && !Input::KeyDown(KeyCode::Return)) return false;

    const auto hovered = Interface::Hovered();
    if (!hovered || !hovered->Get<Button>()) return true;
    return Interface::Scheme() == ControlScheme::Controller ? bool(hovered->Get<MissionPoint>()) : !byPad;
}

}  // namespace

void LobbyGamepadHelper::OnCreate() { _lobby = Object().Get<LobbyPanelView>(); }

void LobbyGamepadHelper::OnFrame() {
    // The press that has just closed a menu or the hangar is not meant for the lobby.
    if (Time::FrameCount() == _enabledInFrame || !Modal::Admits(Object())) return;

    if (Input::KeyDown(GamepadSettings::LeftBumper)) {
        _lobby->OnHangarClick();
    } else if (IsLaunchAsked()) {
        _lobby->OnStartClickGamePad();
    }
}

void UIDoubleClickMission::Describe(Fields<UIDoubleClickMission>& fields) {
    fields.Add("_delayBetween2Clicks", &UIDoubleClickMission::_delayBetween2Clicks);
}

void UIDoubleClickMission::OnClick() {
    // The arrow keys click each point that they come to, so stepping away and back would start its mission.
    if (UserSettings::Instance().InputProfile.UseGamePad() || Interface::Scheme() == ControlScheme::Controller) return;

    const auto previous = std::exchange(_lastClickTime, Time::Now());
    if (previous && Time::Now() - *previous < _delayBetween2Clicks) MissionsPanelView::Instance()->OnStartClick();
}

}  // namespace Korvane
