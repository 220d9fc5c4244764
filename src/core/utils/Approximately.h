/*
 * Compares floats with a tolerance relative to the larger magnitude: around 1000 it is about
 * 0.001.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane {

/// Equal but for rounding.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets 0 equal 0 under the strict comparison.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace Korvane
