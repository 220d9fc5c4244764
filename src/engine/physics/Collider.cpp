/*
 * Builds a collider's outline on demand, keeps it until the radius, size or paths are set anew,
 * and follows the collider from step to step. `LocalShape` fills the cache through the subclass's
 * `BuildShape`, and `ShapeChanged` empties it. `Advance` joins that outline with the world matrix
 * and the way since the last step. Enabling and disabling enter the collider in the list of
 * `PhysicsWorld` and take it out.
 */
#include "engine/physics/Collider.h"

#include <map>

#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// Nothing flies this far in one step, so a longer move is a jump and touches nothing on its way.
constexpr float LongestSweep = 8;

/// Cutting an outline into convex pieces is done once for each sprite and way of flipping it.
using SpriteShapes = std::map<std::tuple<const Sprite*, bool, bool>, Shape>;

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("IsTrigger", &Collider::IsTrigger);
    fields.Add("Offset", &Collider::Offset);
}

Ref<Body> Collider::AttachedBody() const { return Object().GetInParents<Body>(); }

const Shape& Collider::LocalShape() const {
    if (!_shape) _shape = BuildShape();
    return *_shape;
}

void Collider::ShapeChanged() {
    _shape.reset();
    // `_stepPlace` points into pieces that the reset may have freed, so it is emptied along with
    // them. The new version number makes `SolidWorld` rebuild its fixtures.
    _stepPlace = {};
    ++_shapeVersion;
}

Affine Collider::ShapeMatrix() const {
    Affine matrix = Object().Matrix();
    // The offset goes through the whole matrix, so it turns and scales with the object.
    matrix.Origin = matrix.Point(Offset);
    return matrix;
}

void Collider::Advance() {
    const Shape& shape = LocalShape();
    const Affine matrix = ShapeMatrix();
    const Vec2 way = matrix.Origin - _lastOrigin.value_or(matrix.Origin);
    const float thickness = std::min(shape.Bounds.Width(), shape.Bounds.Height());
    // A circle of radius 0.5 is 1 thick: after a way of 0.6 its old and new places still overlap
    // and it is not swept, a way of 3 is swept, and 9 counts as a jump.
    const bool sweeps = SquaredLength(way) > thickness * thickness && SquaredLength(way) < LongestSweep * LongestSweep;
    _stepPlace = {shape, matrix, sweeps ? way : Vec2{0, 0}};
    _lastOrigin = matrix.Origin;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

// By now whoever made the object has put it in its place, and it has not moved yet.
void Collider::OnStart() { _lastOrigin = ShapeMatrix().Origin; }

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    // Without a last origin, the first `Advance` after enabling again finds a way of zero instead
    // of sweeping from the old place.
    _lastOrigin.reset();
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("Radius", &CircleCollider::_radius);
}

void CircleCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) ShapeChanged();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("Size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) ShapeChanged();
}

Shape BoxCollider::BuildShape() const {
    // A size of {-2, 4} gives a half of {1, 2}, so the corners run anticlockwise for negative
    // sizes too.
    const Vec2 half = glm::abs(_size) / 2.f;
    const Polygon corners{-half, {half.x, -half.y}, half, {-half.x, half.y}};
    return {0, std::make_shared<const std::vector<Polygon>>(1, corners), {-half, half}};
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("Paths", &PolygonCollider::_paths);
}

std::vector<Polygon> PolygonCollider::Paths() const {
    if (_paths) return *_paths;
    const auto renderer = Object().Get<SpriteRenderer>();
    if (!renderer || !renderer->Sprite) return {};

    std::vector<Polygon> paths = renderer->Sprite->Outline();
    for (Polygon& path : paths) {
        // Mirroring on one axis reverses the winding, which `ConvexPieces` puts right later.
        for (Vec2& corner : path) corner *= Vec2{renderer->FlipX ? -1 : 1, renderer->FlipY ? -1 : 1};
    }
    return paths;
}

void PolygonCollider::SetPaths(std::vector<Polygon> paths) {
    _paths = std::move(paths);
    ShapeChanged();
}

void PolygonCollider::AddPath(Polygon path) {
    // If no paths were set, this copies the sprite's outline in, and from then on the collider no
    // longer follows the sprite.
    std::vector<Polygon> paths = Paths();
    paths.push_back(std::move(path));
    SetPaths(std::move(paths));
}

Shape PolygonCollider::BuildShape() const {
    const auto renderer = Object().Get<SpriteRenderer>();
    if (_paths || !renderer) return Shape::OfPaths(Paths());

    const auto [known, isNew] =
        State<SpriteShapes>().try_emplace({renderer->Sprite.Get(), renderer->FlipX, renderer->FlipY});
    // Copies of a `Shape` share their pieces, so colliders with the same sprite and flips hold one
    // list between them.
    if (isNew) known->second = Shape::OfPaths(Paths());
    return known->second;
}

}  // namespace Engine
