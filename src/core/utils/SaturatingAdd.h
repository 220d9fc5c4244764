#pragma once

#include <algorithm>
#include <limits>

namespace Korvane {

/// A sum that stops at the ends of int. For counters that come from a file, which may hold anything.
constexpr int SaturatingAdd(int value, long long change) {
    constexpr long long limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value + change, -limit, limit));
}

}  // namespace Korvane
