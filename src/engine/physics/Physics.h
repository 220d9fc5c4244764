#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

struct CastHit {
    Ref<Engine::Collider> Collider;
    Vec2 Point;
    Vec2 Normal;
    float Distance;
};

/// Questions about the enabled colliders, triggers included, where they are at this moment.
/// Casts give their hits nearest first; a cast that starts inside a collider hits it at distance 0.
class Physics {
public:
    static constexpr float Unlimited = 1e5f;

    static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
        return CircleCast(origin, 0, direction, distance, mask);
    }
    static std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
        return CircleCastAll(origin, 0, direction, distance, mask);
    }
    static std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
    static std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                              LayerMask mask);

    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask);
    static Ref<Collider> OverlapPoint(Vec2 point, LayerMask mask);
};

}  // namespace Engine
