/*
 * Launches in two steps: `Initialize` only stores the damage and direction, and `Activate` strikes
 * and draws. It therefore has to come after `Initialize`, which also finds the line renderer. The
 * end point then becomes a random path, which a spline smooths into the points of the line.
 */
#include "combat/beams/ElectroCurve.h"

#include "combat/projectiles/DestroyTimer.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Spline.h"

namespace Korvane {

namespace {

constexpr float StraightUpTo = 0.5f;
constexpr float UnusedLifetime = 0.2f;
constexpr float FinestResolution = 0.005f;

}  // namespace

void ElectroCurve::Describe(Fields<ElectroCurve>& fields) {
    fields.Include<Railgun>();
    fields.Add("PointsAmount", &ElectroCurve::PointsAmount);
    fields.Add("Resolution", &ElectroCurve::Resolution);
    fields.Add("SideOffset", &ElectroCurve::SideOffset);
    fields.Add("HitIfNoTarget", &ElectroCurve::HitIfNoTarget);
}

void ElectroCurve::Initialize(float damage, Vec2 direction, Vec2, float) {
    _initialDirection = direction;
    Setup(damage);
}

void ElectroCurve::Activate(Ref<PlayableElement> target) {
    if (const auto end = HitUnit(target)) {
        HandleEndPoint(*end);
    } else {
        Deactivate();
    }
}

std::optional<Vec2> ElectroCurve::HitUnit(Ref<PlayableElement> target) {
    if (target) {
        const Vec2 from = Object().Position();
        const Vec2 direction = Normalized(target->Object().Position() - from);
        // The ray crosses all layers and passes over everything but the target's own object, so
        // nothing in between blocks the arc or is hurt. If the ray misses that object, the
        // fallback below applies as it does without a target.
        for (const CastHit& hit : Physics::RaycastAll(from, direction, Physics::Unlimited, LayerMask::All())) {
            if (&hit.Collider->Object() != &target->Object()) continue;
            ProcessHit(hit);
            return hit.Point;
        }
    }
    return HitIfNoTarget ? std::optional(Hit(_initialDirection)) : std::nullopt;
}

void ElectroCurve::Deactivate() {
    TargetLineRenderer->SetEnabled(false);
    Object().GetOrAdd<DestroyTimer>()->Delay = UnusedLifetime;
}

void ElectroCurve::SetLineRendererPoints(Vec2 from, Vec2 to) {
    LinePath = GeneratePathPoints(from, to);
    const Spline arc(LinePath);
    auto& points = TargetLineRenderer->Points;
    points.clear();
    // The lower bound keeps a `Resolution` of 0 from looping for ever. A step of 0.25 gives points
    // at 0, 0.25, 0.5 and 0.75, and the exact end is added afterwards.
    const float step = std::max(Resolution, FinestResolution);
    for (float i = 0; i * step < 1; ++i) points.push_back(arc.PointAt(i * step));
    points.push_back(to);
}

std::vector<Vec2> ElectroCurve::GeneratePathPoints(Vec2 from, Vec2 to) const {
    float left = Distance(from, to);
    // Also catches equal points, which have no direction to normalize.
    if (left <= StraightUpTo) return {from, to};

    const Vec2 along = Normalized(to - from);
    const Vec2 side{along.y, -along.x};
    std::vector<Vec2> points{from};
    for (int i = 0; i < PointsAmount; ++i) {
        // Takes off up to half of what is left, so the path never passes the end. From 8, a random
        // value of 1 leaves 4, and then 0.5 leaves 3.
        left -= left * Random::Value() / 2;
        points.push_back(to - along * left + side * Random::Range(-SideOffset, SideOffset));
    }
    points.insert(points.end(), 2, to);
    return points;
}

}  // namespace Korvane
