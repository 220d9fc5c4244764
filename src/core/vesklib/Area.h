#pragma once

#include <string>

#include "core/Prelude.h"

namespace Korvane::VeskLib {

/// An upright rectangle to draw random points from.
struct Area {
    static void Describe(Fields<Area>& fields) {
        fields.Add("Center", &Area::Center);
        fields.Add("Bounds", &Area::Bounds);
    }

    Vec2 PickPoint() const {
        return Center + Vec2{Random::Range(-Bounds.x, Bounds.x), Random::Range(-Bounds.y, Bounds.y)};
    }

    std::string ToString() const {
        return fmt::format("Area: Center ({}, {}), Bounds ({}, {})", Center.x, Center.y, Bounds.x, Bounds.y);
    }

    Vec2 Center{0, 0};
    /// Half the width and half the height.
    Vec2 Bounds{0, 0};
};

}  // namespace Korvane::VeskLib
