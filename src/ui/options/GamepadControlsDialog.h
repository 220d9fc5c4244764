#pragma once

#include "engine/widgets/controls/Slider.h"
#include "ui/options/OptionsDialog.h"

namespace Korvane {

/// The controls tab for a device that has nothing but a gamepad.
class GamepadControlsDialog : public OptionsDialog {
public:
    static void Describe(Fields<GamepadControlsDialog>& fields);

    Ref<Slider> RightStickSenseSlider;

private:
    void OnCreate() override;
    void OnClosed() override;
};

}  // namespace Korvane
