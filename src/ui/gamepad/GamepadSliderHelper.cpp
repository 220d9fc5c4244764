/*
 * Adds the stick's deflection to the slider's value in each frame.
 */
#include "ui/gamepad/GamepadSliderHelper.h"

#include "core/settings/GamepadSettings.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/input/Interface.h"

namespace Korvane {

void GamepadSliderHelper::OnStart() {
    _slider = Object().Get<Slider>();
    if (GamepadSettings::IsXBOXController()) _axis.emplace(GamepadSettings::Axis::RightSickHorizontal, 1, 0.1f);
}

void GamepadSliderHelper::OnFrame() {
    if (Interface::Hovered().Get() != &Object()) return;
    // Unscaled time keeps the speed the same at any frame rate and in a paused game: half a second
    // at full deflection adds 0.15.
    _slider->SetValue(_slider->Value() + Deflection() * _step * Time::UnscaledDelta());
}

float GamepadSliderHelper::Deflection() const {
    if (!_axis || !GamepadSettings::IsXBOXController()) return Input::Axis("HorizontalSlider");
    const auto [value, isValid] = _axis->GetValue();
    // Only the direction counts here, so 0.4 and 0.9 both move the slider at full speed.
    return isValid ? std::copysign(1.f, value) : 0;
}

}  // namespace Korvane
