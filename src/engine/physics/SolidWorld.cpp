/*
 * Lets Box2D move the bodies that have solid colliders and reports what they touch. `Gather`
 * groups the colliders by body, or by their own object if no enabled body holds them, and each
 * group has a twin in the Box2D world that lives on between steps. `CopyIn` sets the twin from the
 * object, the world steps, and `CopyOut` hands back the motion. The objects hold the true
 * positions; the twins are placed anew at each step.
 */
#include "engine/physics/SolidWorld.h"

#include <box2d/box2d.h>

#include "engine/scene/Layers.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Box2D lets nothing move more than two metres a step, and the ship has to keep up with a finger.
constexpr float MetresPerUnit = 0.25f;
// Box2D cannot work with pieces that are smaller than its own tolerances.
constexpr float SmallestArea = 1e-4f;
constexpr float ShortestEdge = b2_linearSlop;
// Placements are worked out afresh at each step and differ by rounding as the object moves; that
// must not count as a change.
constexpr float PlacementTolerance = 1e-2f;

// Box2D's two metres a step are 8 units at this scale.
b2Vec2 ToMetres(Vec2 v) { return {v.x * MetresPerUnit, v.y * MetresPerUnit}; }
Vec2 ToUnits(b2Vec2 v) { return Vec2{v.x, v.y} / MetresPerUnit; }
Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

bool IsAlike(const Affine& a, const Affine& b) {
    return Distance(a.X, b.X) + Distance(a.Y, b.Y) + Distance(a.Origin, b.Origin) < PlacementTolerance;
}

std::optional<b2PolygonShape> ToPolygon(const Polygon& piece, const Affine& placement) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : piece) {
        const b2Vec2 corner = ToMetres(placement.Point(point));
        const auto isClose = [&](b2Vec2 other) { return b2Distance(corner, other) < ShortestEdge; };
        // Corners that nearly coincide are merged, as Box2D would do with them or refuse the
        // polygon.
        if (std::ranges::none_of(corners, isClose)) corners.push_back(corner);
    }
    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2;
    // The area is negative when the placement mirrors the piece, hence the absolute value. Written
    // as a negation, the test also turns away NaN, and fewer than three corners give 0.
    if (!(std::abs(area) > SmallestArea)) return std::nullopt;

    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

void AddFixtures(b2Body& body, Collider& collider, const Affine& placement) {
    const auto add = [&](const b2Shape& shape) {
        // The density stays at its default of 0, so fixtures add no mass; `CopyIn` sets that for
        // the whole body.
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        body.CreateFixture(&fixture);
    };

    const Shape& shape = collider.LocalShape();
    if (shape.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToMetres(placement.Origin);
        // `PlacedShape` is made just for its radius, so that scale acts here as it does in overlap
        // tests.
        circle.m_radius = PlacedShape(shape, placement).Radius * MetresPerUnit;
        return add(circle);
    }
    for (const Polygon& piece : *shape.Pieces) {
        if (const auto polygon = ToPolygon(piece, placement)) add(*polygon);
    }
}

}  // namespace

SolidWorld::SolidWorld() {
    _world.SetContactFilter(this);
    // With sleeping off, bodies at rest are simulated at every step too.
    _world.SetAllowSleeping(false);
}

void SolidWorld::Step(std::span<Collider* const> colliders, std::vector<Contact>& contacts) {
    // Cleared before the early return, so that no movers of an earlier step remain when there is
    // nothing solid.
    _movers.clear();
    Gather(colliders);
    if (_solids.empty()) return;
    for (auto& [id, solid] : _solids) CopyIn(solid);
    _world.Step(Time::FixedDelta, 8, 3);
    for (const auto& [id, solid] : _solids) CopyOut(solid);
    CollectContacts(contacts);
}

void SolidWorld::Gather(std::span<Collider* const> colliders) {
    // Only the parts are emptied. The entries keep their twins, which need no rebuilding as long
    // as the same parts come back.
    for (auto& [id, solid] : _solids) solid.Parts.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Most are triggers, which this only has to tell apart.
        if (i + PrefetchAhead < colliders.size()) Prefetch(&colliders[i + PrefetchAhead]->IsTrigger, 1);
        Collider* collider = colliders[i];
        if (collider->IsTrigger) continue;
        Body* body = collider->AttachedBody().Get();
        // Under a disabled body, a collider counts as a fixed one on its own object.
        if (body && !body->IsActiveAndEnabled()) body = nullptr;
        SceneObject& object = body ? body->Object() : collider->Object();
        // Box2D bodies have no scale, so the frame leaves it out and it ends up in the placement,
        // and so in the fixtures.
        const Affine frame = Affine::From(object.Position(), object.Rotation(), {1, 1});
        const Affine placement = frame.Inverse() * collider->ShapeMatrix();
        if (!std::isfinite(Length(placement.Origin))) continue;

        // Colliders of one body share an entry and thus a twin, and Box2D makes no contacts
        // between fixtures of the same body.
        Solid& solid = _solids[object.Id()];
        solid.Object = &object;
        solid.Mover = body;
        solid.Parts.push_back(
            {collider, collider->_serial, collider->_shapeVersion, collider->Object().Layer(), placement});
    }
    std::erase_if(_solids, [this](const auto& entry) {
        // The twin belongs to the Box2D world and has to be destroyed before its entry is gone.
        if (entry.second.Parts.empty()) _world.DestroyBody(entry.second.Twin);
        return entry.second.Parts.empty();
    });
}

void SolidWorld::CopyIn(Solid& solid) {
    const auto isBuilt = [](const Part& a, const Part& b) {
        return a.Serial == b.Serial && a.ShapeVersion == b.ShapeVersion && a.Layer == b.Layer &&
               IsAlike(a.Placement, b.Placement);
    };
    // Removal from the collider list changes its order; sorting keeps that from looking like a
    // change of parts.
    std::ranges::sort(solid.Parts, {}, &Part::Serial);
    solid.StartPosition = ToMetres(solid.Object->Position());
    solid.StartAngle = Radians(solid.Object->Rotation());
    // A new entry has no built parts but at least one part, so it gets its twin here, before the
    // twin is used below.
    if (!std::ranges::equal(solid.Parts, solid.BuiltParts, isBuilt)) Rebuild(solid);

    b2Body& twin = *solid.Twin;
    Body* body = solid.Mover;
    // Box2D makes contacts only where at least one of the two is dynamic, so kinematic and static
    // twins do not report touching each other.
    twin.SetType(!body ? b2_staticBody : body->IsKinematic ? b2_kinematicBody : b2_dynamicBody);
    twin.SetTransform(solid.StartPosition, solid.StartAngle);
    if (!body) return;

    // The centre of mass is always the object's origin, and every body turns like a disc two units wide.
    const float mass = std::max(body->Mass, 1e-3f);
    const b2MassData massData{mass, {0, 0}, body->FreezeRotation ? 0 : mass * MetresPerUnit * MetresPerUnit / 2};
    // After `SetType`, because Box2D works the mass out again when the type changes and ignores
    // this call unless the body is dynamic. A mass of 2 gives an inertia of 2 * 0.25 * 0.25 / 2 =
    // 0.0625; an inertia of 0 means that contacts cannot turn the body.
    twin.SetMassData(&massData);

    const Body::Motion motion = body->BeginStep();
    // One NaN or infinity would spread through the solver to whatever the body touches, so such a
    // body stands still for the step.
    const bool isFinite = std::isfinite(Length(motion.Velocity) + motion.AngularVelocity);
    twin.SetLinearVelocity(isFinite ? ToMetres(motion.Velocity) : b2Vec2_zero);
    twin.SetAngularVelocity(isFinite ? Radians(motion.AngularVelocity) : 0);
    // Tells `PhysicsWorld::Step` that this body has been moved, and has had its drag, for this
    // step.
    body->_isSolid = true;
    _movers.push_back(body);
}

void SolidWorld::Rebuild(Solid& solid) {
    // Destroying a twin also ends its Box2D contacts, which is one more reason to rebuild on real
    // changes alone.
    if (solid.Twin) _world.DestroyBody(solid.Twin);
    b2BodyDef definition;
    definition.position = solid.StartPosition;
    definition.angle = solid.StartAngle;
    solid.Twin = _world.CreateBody(&definition);
    for (const Part& part : solid.Parts) AddFixtures(*solid.Twin, *part.Source, part.Placement);
    solid.BuiltParts = solid.Parts;
}

void SolidWorld::CopyOut(const Solid& solid) {
    Body* body = solid.Mover;
    if (!body) return;
    const b2Body& twin = *solid.Twin;
    // Contacts may have changed the velocity, so it is read back. A body with a target keeps its
    // own instead of taking the one from that move; the rotation is treated likewise.
    if (!body->_targetPosition) body->Velocity = ToUnits(twin.GetLinearVelocity());
    if (!body->_targetRotation) body->AngularVelocity = Degrees(twin.GetAngularVelocity());
    // The body gets the step's shift and turn, measured from where `CopyIn` placed the twin, not a
    // new position.
    body->EndStep(ToUnits(twin.GetPosition() - solid.StartPosition),
                  DeltaAngle(Degrees(solid.StartAngle), Degrees(twin.GetAngle())));
}

void SolidWorld::CollectContacts(std::vector<Contact>& contacts) {
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounding boxes meet without the shapes touching.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal runs from fixture A to fixture B, as `Contact` wants it, and is a
        // direction, so it is not scaled. The first manifold point stands for the contact; `Key`
        // and `Found` are left to `PhysicsWorld::Normalize`.
        contacts.push_back({ColliderOf(contact->GetFixtureA()),
                            ColliderOf(contact->GetFixtureB()),
                            true,
                            ToUnits(manifold.points[0]),
                            {manifold.normal.x, manifold.normal.y}});
    }
}

bool SolidWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D asks this when a pair first comes near, not at each step. That is why `CopyIn`
    // compares layers and rebuilds the twin when one has changed.
    return Layers::Meeting(ColliderOf(a).Object().Layer()).Contains(ColliderOf(b).Object().Layer());
}

}  // namespace Engine
