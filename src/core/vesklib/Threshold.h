#pragma once

#include <cmath>

namespace Korvane::VeskLib::Containers {

/// A limit on magnitudes, such as a stick's dead zone.
class Threshold {
public:
    explicit Threshold(float limit) : _limit(limit) {}

    /// Whether the limit is lower, or higher, than the value's magnitude.
    bool IsLowerAbs(float value) const { return _limit < std::abs(value); }
    bool IsHigherAbs(float value) const { return _limit > std::abs(value); }

private:
    float _limit;
};

}  // namespace Korvane::VeskLib::Containers
