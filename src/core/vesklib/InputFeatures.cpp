/*
 * Turns named input axes into scaled values, each with a flag for leaving the dead zone; a stick
 * combines two of them.
 */
#include "core/vesklib/InputFeatures.h"

#include "engine/input/Input.h"

namespace Korvane::VeskLib::InputFeatures {

AxisValue Axis::GetValue() const {
    const float raw = Input::Axis(_name);
    // The dead zone is tested before scaling, so sensitivity does not alter it. With a sense of 2
    // and a threshold of 0.5, a raw 0.3 gives 0.6 but is not valid.
    return {raw * _sense, _threshold.IsLowerAbs(raw)};
}

StickValue Stick::GetValue() const {
    const AxisValue x = _xAxis.GetValue();
    const AxisValue y = _yAxis.GetValue();
    return {{x.Value, y.Value}, x.IsValidThreshold || y.IsValidThreshold};
}

}  // namespace Korvane::VeskLib::InputFeatures
