#pragma once

#include <optional>

#include "core/vesklib/InputFeatures.h"

namespace Engine {
class Slider;
}

namespace Korvane {

/// Moves the slider beside it with the right stick, while it is hovered.
class GamepadSliderHelper : public Component {
private:
    /// The share of the slider that a second at full deflection covers.
    static constexpr float _step = 0.3f;

    void OnStart() override;
    void OnFrame() override;
    float Deflection() const;

    std::optional<VeskLib::InputFeatures::Axis> _axis;
    Ref<Slider> _slider;
};

}  // namespace Korvane
