/*
 * Places objects for the tween properties, in world or local space, and turns those on a path
 * towards where they are heading or looking.
 */
#include "engine/tween/TweenProperty.h"

#include "engine/math/Random.h"

namespace Engine {

Vec2 PositionTweenProperty::Position() const {
    if (!Target) return {0, 0};
    return InSpace == Space::Local ? Target->LocalPosition() : Target->Position();
}

void PositionTweenProperty::SetPosition(Vec2 position) const {
    if (!Target) return;
    if (InSpace == Space::Local) return Target->SetLocalPosition(position);
    Target->SetPosition(position);
}

void ShakeTweenProperty::Tick(float factor) {
    const Vec2 jolt{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    // Measured from the resting place, so jolts do not add up: at a share of 0.75 an amplitude of
    // 2 leaves at most 0.5 each way, and at 1 none.
    SetPosition(_rest + jolt * _amplitude * (1 - factor));
}

void PositionPathTweenProperty::Tick(float factor) {
    if (!Target) return;
    // In world space even for a local path, since the rotation set below is a world one.
    const Vec2 before = Target->Position();
    SetPosition(PointAt(factor));

    Vec2 ahead{0, 0};
    if (Look == LookMode::NextPathNode) ahead = Target->Position() - before;
    if (Look == LookMode::TargetTransform && LookTarget) ahead = LookTarget->Position() - Target->Position();
    // Without a direction, as when the object has not moved, the rotation stays. The 90 degrees
    // make the up axis point ahead, not the right one.
    if (Normalized(ahead) != Vec2{0, 0}) Target->SetRotation(AngleOf(ahead) - 90);
}

}  // namespace Engine
