#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A value over time, running smoothly through its keys without overshooting them. Two keys make a straight line.
class Curve {
public:
    /// The line from (0, 0) to (1, 1).
    Curve() = default;

    /// Each key is (time, value).
    explicit Curve(std::vector<Vec2> keys);

    /// Beyond the first and last key the value holds.
    float Evaluate(float time) const;

    const std::vector<Vec2>& Keys() const { return _keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Vec2> _keys{{0, 0}, {1, 1}};
};

}  // namespace Engine
