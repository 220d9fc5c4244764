#pragma once

#include <array>

namespace Korvane {

/// How many there are of each kind of blueprint component.
using ComponentCounts = std::array<int, 5>;

}  // namespace Korvane
