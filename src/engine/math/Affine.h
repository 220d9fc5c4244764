#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// A 2D placement: where a space's two axes and its origin lie in the space around it.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Rotated({1, 0}, degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + Origin; }
    bool IsMirrored() const { return Cross(X, Y) < 0; }

    /// The smallest upright rectangle around the placed `rect`.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Center()), glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height());
    }

    /// A placement that is scaled to nothing inverts to one that maps everything to the origin.
    Affine Inverse() const {
        const float scale = Share(1, Cross(X, Y));
        Affine inverse{Vec2{Y.y, -X.y} * scale, Vec2{-Y.x, X.x} * scale, {0, 0}};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
};

}  // namespace Engine
