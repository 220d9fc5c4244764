/*
 * Answers casts and overlap tests by trying the enabled colliders one after another, with places
 * worked out at the call and not taken from the last step. The calls with a single result run the
 * full query and take its first entry.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    const auto hits = CircleCastAll(origin, radius, direction, distance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    // `PlacedShape::Cast` needs a unit direction; `distance` is thus in world units, whatever
    // length was passed in.
    direction = Normalized(direction);
    std::vector<CastHit> hits;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        if (!mask.Contains(collider->Object().Layer())) continue;
        if (const auto hit = collider->Placed().Cast(origin, radius, direction, distance)) {
            hits.push_back({collider, hit->Point, hit->Normal, hit->Distance});
        }
    }
    // Stable, so hits at equal distance keep the order of the collider list.
    std::ranges::stable_sort(hits, {}, &CastHit::Distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    const PlacedShape circle(Shape::Circle(radius), {.Origin = center});
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        if (mask.Contains(collider->Object().Layer()) && circle.Overlaps(collider->Placed()))
            found.emplace_back(collider);
    }
    return found;
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    // Radius 0 still finds what lies within the touching distance. The first in list order is
    // returned, not the nearest.
    const auto found = OverlapCircle(point, 0, mask);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
