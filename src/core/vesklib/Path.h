#pragma once

#include <vector>

#include "core/vesklib/Area.h"

namespace Korvane::VeskLib {

/// A route, and the area that it was laid in.
struct Path {
    std::vector<Vec2> Points;
    VeskLib::Area Area;
};

}  // namespace Korvane::VeskLib
