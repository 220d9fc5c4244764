#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/catalogue/ShipIngameAttribute.h"
#include "core/settings/Localizer.h"

namespace Korvane {

inline std::string AttributeTitle(ShipIngameAttribute attribute) {
    return Localizer::Get(fmt::format("Hangar{}", EnumName(attribute)));
}

/// At most one decimal, and no trailing zero.
inline std::string AttributeValueText(float value) {
    const float rounded = std::round(value * 10) / 10;
    return fmt::format("{:g}", rounded == 0 ? 0 : rounded);
}

}  // namespace Korvane
