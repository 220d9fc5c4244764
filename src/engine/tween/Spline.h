#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A path through all of its points, smooth or in straight lines. A point that repeats the one before it is ignored.
class Spline {
public:
    explicit Spline(std::vector<Vec2> points, bool straight = false);

    /// The point at that share of the length, so that even steps of `t` give an even speed.
    Vec2 PointAt(float t) const;
    float Length() const { return _distances.back(); }

private:
    /// `position` counts points: 1.5 lies between the second and the third.
    Vec2 Evaluate(float position) const;

    std::vector<Vec2> _points;
    bool _straight;
    /// How far along the path each of its evenly numbered samples lies.
    std::vector<float> _distances{0};
};

}  // namespace Engine
