#pragma once

#include <span>
#include <vector>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Label.h"
#include "ui/options/OptionsDialog.h"

namespace Korvane {

/// The controls tab: the input device, the key of each action, and the aim's sensitivity. A click on a key's button
/// waits for its new key.
class PcControlsDialog : public OptionsDialog {
public:
    static constexpr const char* LeftStickLabel = "D-Pad / LeftStick";
    static constexpr const char* KeyboardMode = "KeyboardMode";

    static void Describe(Fields<PcControlsDialog>& fields);

    Ref<Button> KeyForwardBtn, KeyBackBtn, KeyLeftBtn, KeyRightBtn;
    Ref<Button> KeyFireBtn, KeyFireLightingBtn, KeyFireRayBtn, KeyFireEnergyBombBtn, KeyFireMinesBtn,
        KeyFireEneryShieldBtn;
    Ref<Slider> MouseSenseSlider, RightStickSenseSlider;
    /// There is one profile, so each of these only shows it afresh.
    std::vector<Ref<Button>> PlayerInputProfileBtns;
    Ref<PopupList> InputModeList;
    Ref<Label> InputModeLabel;
    Ref<Toggle> AimAssistToggle, UseGamepadCursorToggle, UseMouseMoveToggle;
    Ref<SceneObject> UseMouseMoveGO;

private:
    struct Action {
        const char* FieldName = nullptr;
        Ref<Button> PcControlsDialog::*KeyButton = nullptr;
        KeyCode InputProfile::*Key = nullptr;
        /// Null for movement, which is on the stick.
        KeyCode (InputProfile::*PadButton)() const = nullptr;
    };

    static constexpr float _mouseSenseScale = 5;
    static constexpr float _gamepadSenseScale = 4;

    static std::span<const Action> Actions();

    void OnCreate() override;
    void OnClosed() override;

    void FillInputModes();
    void ListenToControls();
    void OnInputModeChosen();

    /// Follows every change of the keys.
    void Refresh();
    void ShowKeys();
    void ShowOptions();
    Label& LabelOf(const Action& action) const;

    void BeginCapture(const Action& action);
    Routine Capture(Action action);
    void EndCapture();

    /// Covers the screen while a key is awaited, so that the key does nothing else.
    Ref<Template> _capturePrompt;
    Ref<SceneObject> _openPrompt;
    RoutineHandle _capture;
};

}  // namespace Korvane
