/*
 * Ties one slider to the right stick's sensitivity, stored in the profile as it moves, and saves
 * on closing.
 */
#include "ui/options/GamepadControlsDialog.h"

#include "ui/gamepad/UIGamepadCursor.h"

namespace Korvane {

void GamepadControlsDialog::Describe(Fields<GamepadControlsDialog>& fields) {
    fields.Include<OptionsDialog>();
    fields.Add("RightStickSenseSlider", &GamepadControlsDialog::RightStickSenseSlider);
}

void GamepadControlsDialog::OnCreate() {
    // The slider holds a share of the maximum: with a maximum of 4, a sense of 1 shows as 0.25,
    // and moving to 0.5 stores 2.
    RightStickSenseSlider->SetValueSilently(Share(Profile().RightStickSense, Profile().RightStickMaxSense));
    RightStickSenseSlider->Changed.Add(
        this, [this] { Profile().RightStickSense = RightStickSenseSlider->Value() * Profile().RightStickMaxSense; });
}

void GamepadControlsDialog::OnClosed() {
    SaveAndUpdateCursor();
    UIGamepadCursor::Resume();
}

}  // namespace Korvane
