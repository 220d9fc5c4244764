/*
 * Shows the input profile on the controls tab and writes the player's changes back to it. The
 * Actions table ties each key button to its field in the profile; the field registration, the
 * click listeners and the labels all walk that table. A click starts the Capture routine, which
 * waits frame by frame for a released key, stores it, and ends in Refresh and EndCapture. Sliders,
 * toggles and the mode list are filled with silent setters, so that showing the profile does not
 * set off the listeners that write to it.
 */
#include "ui/options/PcControlsDialog.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/widgets/InterfaceRoot.h"
#include "ui/gamepad/UIGamepadCursor.h"

namespace Korvane {

namespace {

/// Keeps the release of the click that begins a capture from being taken for the new key.
constexpr float CaptureDelay = 0.2f;

/// A player with only a pad or a touch screen has no Escape, and needs a way out too.
bool IsCaptureCancelled() {
    // A mouse is among the fingers too. Its release must not cancel, for a mouse button can be the
    // key being chosen.
    const auto isLiftedTouch = [](const Finger& each) { return !each.IsMouse() && each.Phase == FingerPhase::Ended; };
    return Input::KeyUp(KeyCode::Escape) || Input::KeyUp(GamepadSettings::GetShortcutKey(GamepadShortcuts::Cancel)) ||
           std::ranges::any_of(Input::Fingers(), isLiftedTouch);
}

// Pad buttons are passed over, so none can be bound here. If several keys are released in one
// frame, the first in AllKeys() order wins.
std::optional<KeyCode> ReleasedKey() {
    for (const KeyCode key : AllKeys()) {
        if (!IsPadButton(key) && Input::KeyUp(key)) return key;
    }
    return std::nullopt;
}

}  // namespace

std::span<const PcControlsDialog::Action> PcControlsDialog::Actions() {
    using Dialog = PcControlsDialog;
    using Keys = InputProfile;
    // The four movement rows leave PadButton out, so it stays null and ShowKeys falls back to
    // LeftStickLabel.
    static constexpr Action Table[] = {
        {"KeyForwardBtn", &Dialog::KeyForwardBtn, &Keys::Forward},
        {"KeyBackBtn", &Dialog::KeyBackBtn, &Keys::Back},
        {"KeyLeftBtn", &Dialog::KeyLeftBtn, &Keys::Left},
        {"KeyRightBtn", &Dialog::KeyRightBtn, &Keys::Right},
        {"KeyFireBtn", &Dialog::KeyFireBtn, &Keys::Fire, &Keys::FireGamepadMain},
        {"KeyFireLightingBtn", &Dialog::KeyFireLightingBtn, &Keys::FireLighting, &Keys::FireGamepadLighting},
        {"KeyFireRayBtn", &Dialog::KeyFireRayBtn, &Keys::FireRay, &Keys::FireGamepadRay},
        {"KeyFireEnergyBombBtn", &Dialog::KeyFireEnergyBombBtn, &Keys::FireEnergyBomb, &Keys::FireGamepadEnergyBomb},
        {"KeyFireMinesBtn", &Dialog::KeyFireMinesBtn, &Keys::FireMines, &Keys::FireGamepadMines},
        {"KeyFireEneryShieldBtn", &Dialog::KeyFireEneryShieldBtn, &Keys::FireShield, &Keys::FireGamepadEnergyShield},
    };
    return Table;
}

void PcControlsDialog::Describe(Fields<PcControlsDialog>& fields) {
    fields.Include<OptionsDialog>();
    for (const Action& action : Actions()) fields.Add(action.FieldName, action.KeyButton);
    fields.Add("MouseSenseSlider", &PcControlsDialog::MouseSenseSlider);
    fields.Add("RightStickSenseSlider", &PcControlsDialog::RightStickSenseSlider);
    fields.Add("PlayerInputProfileBtns", &PcControlsDialog::PlayerInputProfileBtns);
    fields.Add("InputModeList", &PcControlsDialog::InputModeList);
    fields.Add("InputModeLabel", &PcControlsDialog::InputModeLabel);
    fields.Add("AimAssistToggle", &PcControlsDialog::AimAssistToggle);
    fields.Add("UseGamepadCursorToggle", &PcControlsDialog::UseGamepadCursorToggle);
    fields.Add("UseMouseMoveToggle", &PcControlsDialog::UseMouseMoveToggle);
    fields.Add("UseMouseMoveGO", &PcControlsDialog::UseMouseMoveGO);
    fields.Add("_capturePrompt", &PcControlsDialog::_capturePrompt);
}

// The mode list is filled first, because ShowOptions picks one of its rows. ShowKeys and
// ShowOptions are called directly, as Refresh would also save and notify just because the tab was
// opened.
void PcControlsDialog::OnCreate() {
    FillInputModes();
    ListenToControls();
    ShowKeys();
    ShowOptions();
}

void PcControlsDialog::OnClosed() {
    // The prompt hangs under the interface root, not under this dialog, so a tab left in the
    // middle of a capture has to remove it here.
    EndCapture();
    SaveAndUpdateCursor();
}

void PcControlsDialog::FillInputModes() {
    InputModeList->Clear();
    int position = 0;
    InputModeList->AddItem("1) " + Localizer::Get(KeyboardMode), position);
    // With two joysticks, the keyboard is 0 and they are 1 and 2. OnInputModeChosen reads these
    // numbers back.
    for (const std::string& name : Utils::GetJoystickNames()) InputModeList->AddItem(name, ++position);
}

void PcControlsDialog::ListenToControls() {
    for (const Action& action : Actions()) {
        (this->*action.KeyButton)->Clicked.Add(this, [this, action] { BeginCapture(action); });
    }
    for (const auto& button : PlayerInputProfileBtns) button->Clicked.Set(this, &PcControlsDialog::Refresh);

    InputModeList->Changed.Add(this, &PcControlsDialog::OnInputModeChosen);
    // The sliders and the aim assist toggle change the profile in memory only; OnClosed saves it.
    MouseSenseSlider->Changed.Add(this,
                                  [this] { Profile().MouseSense = MouseSenseSlider->Value() * _mouseSenseScale; });
    RightStickSenseSlider->Changed.Add(
        this, [this] { Profile().RightStickSense = RightStickSenseSlider->Value() * _gamepadSenseScale; });
    AimAssistToggle->Changed.Add(this, [this] { Profile().UseGamePadAimAssist = AimAssistToggle->Value(); });
    UseGamepadCursorToggle->Changed.Add(this, [this] {
        Profile().UseGamePadCursor = UseGamepadCursorToggle->Value();
        // Shows or hides the aim assist row, which depends on this toggle.
        ShowOptions();
    });
    UseMouseMoveToggle->Changed.Add(this, [this] {
        Profile().UseMouseMove = UseMouseMoveToggle->Value();
        SaveAndUpdateCursor();
    });
}

void PcControlsDialog::OnInputModeChosen() {
    const auto position = InputModeList->Data<int>();
    if (!position) return;
    if (*position == 0) {
        Profile().Mode = InputMode::Keyboard;
    } else {
        Settings().ResetGamepad(0, *position);
    }
    // Comes before the scheme notification, so that its listeners find the new mode initialized
    // and saved.
    Refresh();
    EventManager::Instance()->PostNotification(EVENT_TYPE::UI_CHANGE_SCHEME_INPUT, this);
}

// Unlike ShowKeys, this initializes the live profile, so what Initialize sets there is saved as
// well.
void PcControlsDialog::Refresh() {
    Profile().Initialize();
    ShowKeys();
    ShowOptions();
    SaveAndUpdateCursor();
    EventManager::Instance()->PostNotification(EVENT_TYPE::UI_REFRESH_INPUT, this);
}

void PcControlsDialog::ShowKeys() {
    // A copy, because binding the pad's buttons also sets its dead zone, and looking must change no setting.
    InputProfile profile = Profile();
    profile.Initialize();

    // With a pad the buttons are disabled, so a click can begin a capture only in keyboard mode.
    for (const Action& action : Actions()) {
        (this->*action.KeyButton)->SetEnabled(profile.IsPlayerUseKeyboard());
        if (profile.IsPlayerUseKeyboard()) {
            LabelOf(action).SetText(KeyName(profile.*action.Key));
        } else {
            LabelOf(action).SetText(action.PadButton ? KeyName((profile.*action.PadButton)()) : LeftStickLabel);
        }
    }
}

void PcControlsDialog::ShowOptions() {
    const InputProfile& profile = Profile();
    const auto& modes = InputModeList->Items();
    // The mode serves as a row number. It can lie past the end when fewer joysticks are listed
    // than before, and then the last row is shown: mode 2 with only rows 0 and 1 gives min(2, 1) =
    // 1. The keyboard row is always added, so size() - 1 cannot wrap around.
    InputModeList->SetValueSilently(modes[std::min(static_cast<std::size_t>(profile.Mode), modes.size() - 1)]);
    InputModeLabel->SetText(InputModeList->Value());

    // The inverse of the slider listeners: a mouse sensitivity of 2.5 shows as 2.5 / 5 = 0.5, and
    // a slider at 0.5 stores 0.5 * 5 = 2.5.
    MouseSenseSlider->SetValueSilently(profile.MouseSense / _mouseSenseScale);
    RightStickSenseSlider->SetValueSilently(profile.RightStickSense / _gamepadSenseScale);
    AimAssistToggle->SetValueSilently(profile.UseGamePadAimAssist);
    UseGamepadCursorToggle->SetValueSilently(profile.UseGamePadCursor);
    UseMouseMoveToggle->SetValueSilently(profile.UseMouseMove);

    AimAssistToggle->Object().Parent()->SetActive(profile.UseGamePadCursor);
    UseMouseMoveGO->SetActive(profile.IsPlayerUseKeyboard());
}

Label& PcControlsDialog::LabelOf(const Action& action) const {
    return *(this->*action.KeyButton)->Object().GetInChildren<Label>();
}

void PcControlsDialog::BeginCapture(const Action& action) {
    // One capture at a time: further clicks are ignored while the prompt is up.
    if (_openPrompt) return;
    LabelOf(action).SetText("<...>");
    _openPrompt = Instantiate(_capturePrompt, Object().GetInParents<InterfaceRoot>()->Object());
    UIGamepadCursor::Pause();
    _capture = StartRoutine(Capture(action));
}

// Takes the action by value, since the routine outlives the call that starts it and a reference
// could dangle across its waits.
Routine PcControlsDialog::Capture(Action action) {
    co_await UnscaledSeconds(CaptureDelay);
    // Cancelling is checked before the keys, so a released Escape ends the wait and is never
    // bound.
    while (!IsCaptureCancelled()) {
        if (const auto key = ReleasedKey()) {
            Profile().*action.Key = *key;
            break;
        }
        co_await NextFrame();
    }
    // Runs after a cancel too, to put the old key's name back in place of "<...>". EndCapture must
    // come last, because it stops this very routine.
    Refresh();
    EndCapture();
}

// OnClosed calls this even when no capture was begun, hence the check on the prompt.
void PcControlsDialog::EndCapture() {
    _capture.Stop();
    if (_openPrompt) _openPrompt->Destroy();
    UIGamepadCursor::Resume();
}

}  // namespace Korvane
