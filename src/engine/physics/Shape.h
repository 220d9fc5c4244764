#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Affine.h"

namespace Engine {

using Polygon = std::vector<Vec2>;

/// The most corners that a convex piece has.
inline constexpr std::size_t MostCorners = 8;

/// Cuts simple polygons, concave or not and wound either way, into convex, anticlockwise pieces.
std::vector<Polygon> ConvexPieces(std::span<const Polygon> paths);

/// A collider's outline around its offset: a circle, or convex pieces.
struct Shape {
    static Shape Circle(float radius);
    static Shape OfPaths(std::span<const Polygon> paths);

    bool IsCircle() const { return !Pieces; }
    bool IsEmpty() const { return Pieces && Pieces->empty(); }

    float Radius = 0;
    std::shared_ptr<const std::vector<Polygon>> Pieces;
    Rect Bounds;
};

struct ShapeHit {
    float Distance;
    Vec2 Point;
    Vec2 Normal;
};

/// A shape where it lies in the world, smeared back over `Sweep`, the way it has just come.
struct PlacedShape {
    PlacedShape() = default;
    PlacedShape(const Shape& shape, const Affine& matrix, Vec2 sweep = {0, 0});

    bool Overlaps(const PlacedShape& other) const;
    /// Where a circle that travels along a unit `direction` first touches this. One that starts inside does at once.
    std::optional<ShapeHit> Cast(Vec2 origin, float radius, Vec2 direction, float distance) const;

    const std::vector<Polygon>* Pieces = nullptr;
    float Radius = 0;
    Affine Matrix;
    Vec2 Sweep{0, 0};
    Rect Bounds;
};

}  // namespace Engine
