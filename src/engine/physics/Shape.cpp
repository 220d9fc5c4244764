/*
 * Tests shapes in the world for overlap and for hits by a moving circle. A `PlacedShape` is taken
 * apart into convex hulls with a radius, and a sweep is folded into the hull's points, so one
 * distance test from Box2D serves circles, polygons and their swept forms. Rectangles sort out
 * distant pairs before that test. Lengths here are world units, not the metres of `SolidWorld`.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <array>

namespace Engine {
namespace {

// Slack for rounding: shapes this close count as touching, and a cast this near has arrived.
constexpr float TouchingDistance = 1e-3f;
constexpr int MostCastSteps = 32;

/// The convex hull of some points, grown by a radius.
struct Hull {
    void Add(Vec2 point) {
        // The first point replaces the default rectangle, which would otherwise stretch the bounds
        // to wherever that lies.
        Bounds = Count == 0 ? Rect{point, point} : Bounds.Including(point);
        Points[Count++] = {point.x, point.y};
    }

    Rect Reach() const { return Bounds.Grown(Radius); }

    float Radius = 0;
    int Count = 0;
    // Room for a piece with the most corners at both ends of its sweep.
    std::array<b2Vec2, 2 * MostCorners> Points;
    Rect Bounds;
};

Hull HullOf(std::span<const Vec2> corners, const PlacedShape& shape) {
    Hull hull;
    hull.Radius = shape.Radius;
    for (const Vec2 corner : corners) {
        const Vec2 point = shape.Matrix.Point(corner);
        hull.Add(point);
        // The hull of a convex piece at both ends of its way is all that it passed over. A circle
        // now at (5,0) with a sweep of (3,0) gives the points (5,0) and (2,0), a capsule once the
        // radius is added.
        if (shape.Sweep != Vec2{0, 0}) hull.Add(point - shape.Sweep);
    }
    return hull;
}

/// Whether `test` holds for one of the shape's convex hulls.
template <class Test>
bool AnyHull(const PlacedShape& shape, Test test) {
    // A circle is one hull with its centre as the single point. An empty list of pieces has no
    // hull, so such a shape touches nothing.
    if (!shape.Pieces) return test(HullOf(std::array{Vec2{0, 0}}, shape));
    return std::ranges::any_of(*shape.Pieces, [&](const Polygon& piece) { return test(HullOf(piece, shape)); });
}

/// The nearest points of two hulls, their radii left out.
b2DistanceOutput Nearest(const Hull& a, const Hull& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.Points.data(), a.Count, 0);
    input.proxyB.Set(b.Points.data(), b.Count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

/// How far apart two hulls are, their radii left out.
float Gap(const Hull& a, const Hull& b) {
    // Two points, as most pairs of shots and targets are: the same sum as Box2D's, without its set-up.
    if (a.Count == 1 && b.Count == 1) return (a.Points[0] - b.Points[0]).Length();
    return Nearest(a, b).distance;
}

/// Advances the circle by as much as cannot possibly reach the hull, until it touches or moves away.
std::optional<ShapeHit> CastAt(const Hull& hull, Vec2 origin, float radius, Vec2 direction, float distance) {
    float travelled = 0;
    // Used when the circle starts on or inside the hull, where the nearest points coincide and
    // give no direction.
    Vec2 normal = -direction;
    for (int step = 0; step < MostCastSteps && travelled <= distance; ++step) {
        const Vec2 center = origin + direction * travelled;
        Hull probe;
        probe.Add(center);
        const b2DistanceOutput nearest = Nearest(hull, probe);
        const Vec2 point{nearest.pointA.x, nearest.pointA.y};
        if (nearest.distance > TouchingDistance) normal = (center - point) / nearest.distance;

        const float gap = nearest.distance - hull.Radius - radius;
        if (gap <= TouchingDistance) {
            // The point lies on the hull's rounded surface, but is not put beyond the circle's
            // centre when that is already inside the radius.
            return ShapeHit{travelled, point + normal * std::min(hull.Radius, nearest.distance), normal};
        }
        // How much of the gap each unit of travel closes. With a gap of 2 and a closing of 0.5 the
        // circle can go 4: the hull is convex and lies wholly behind the plane at its nearest
        // point, which the circle reaches no sooner. At zero or below, it runs alongside or away
        // and cannot hit.
        const float closing = -Dot(normal, direction);
        if (closing <= 1e-6f) break;
        travelled += gap / closing;
    }
    return std::nullopt;
}

}  // namespace

Shape Shape::Circle(float radius) { return {radius, nullptr, {Vec2(-radius), Vec2(radius)}}; }

Shape Shape::OfPaths(std::span<const Polygon> paths) {
    Shape shape{0, std::make_shared<const std::vector<Polygon>>(ConvexPieces(paths)), {}};
    // Begins at a real corner, so that the bounds do not take in the origin when the outline lies
    // away from it.
    if (!shape.IsEmpty()) shape.Bounds = Rect::Around(shape.Pieces->front().front(), {0, 0});
    for (const Polygon& piece : *shape.Pieces) {
        for (const Vec2 corner : piece) shape.Bounds = shape.Bounds.Including(corner);
    }
    return shape;
}

PlacedShape::PlacedShape(const Shape& shape, const Affine& matrix, Vec2 sweep)
    : Pieces(shape.Pieces.get()), Matrix(matrix), Sweep(sweep) {
    if (Pieces) {
        Bounds = matrix.Bounds(shape.Bounds);
    } else {
        // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 scaled
        // by {2, 1} becomes 1.
        Radius = shape.Radius * std::sqrt(std::max(SquaredLength(matrix.X), SquaredLength(matrix.Y)));
        Bounds = {matrix.Origin - Radius, matrix.Origin + Radius};
    }
    Bounds = Bounds.Union({Bounds.Min - sweep, Bounds.Max - sweep});
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (!Bounds.Overlaps(other.Bounds)) return false;
    return AnyHull(*this, [&](const Hull& mine) {
        // Cheapest tests first: the hull against the other's whole bounds, then hull against hull
        // by rectangles, and the exact gap last.
        return mine.Reach().Overlaps(other.Bounds) && AnyHull(other, [&](const Hull& theirs) {
                   return mine.Reach().Overlaps(theirs.Reach()) &&
                          Gap(mine, theirs) <= mine.Radius + theirs.Radius + TouchingDistance;
               });
    });
}

std::optional<ShapeHit> PlacedShape::Cast(Vec2 origin, float radius, Vec2 direction, float distance) const {
    const float reach = Length(Bounds.Size()) / 2 + radius;
    const Vec2 toCenter = Bounds.Center() - origin;
    // A quick miss against a circle around the bounds. Bounds of 2 by 2 and a radius of 0.5 reach
    // about 1.91, so a centre 3 away from the line of travel is out. Both measures need
    // `direction` to be a unit vector.
    if (std::abs(Cross(direction, toCenter)) > reach || Dot(direction, toCenter) < -reach) return std::nullopt;

    std::optional<ShapeHit> first;
    AnyHull(*this, [&](const Hull& hull) {
        // A hit shortens the cast for the hulls after it, so a farther one cannot replace it.
        // Returning false makes `AnyHull` go on through all of them.
        if (const auto hit = CastAt(hull, origin, radius, direction, first ? first->Distance : distance)) first = hit;
        return false;
    });
    return first;
}

}  // namespace Engine
