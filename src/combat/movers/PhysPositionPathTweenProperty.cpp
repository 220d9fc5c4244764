/*
 * Moves a target along a spline through its rigid body. Prepare fetches that body, and Tick then
 * turns it towards its aim, if a look mode is set, and moves it to the path's point for the given
 * factor.
 */
#include "combat/movers/PhysPositionPathTweenProperty.h"

#include "core/utils/Aiming.h"

namespace Korvane {

PhysPositionPathTweenProperty::PhysPositionPathTweenProperty(Ref<SceneObject> target, Spline path, Space space,
                                                             bool isRelative, float rotateSpeed, float angleShift)
    : PositionPathTweenProperty(target, std::move(path), space, isRelative),
      RotateSpeed(rotateSpeed),
      AngleShift(angleShift) {}

void PhysPositionPathTweenProperty::Prepare() {
    PositionPathTweenProperty::Prepare();
    TargetRigidBody = Target->Get<Body>();
}

void PhysPositionPathTweenProperty::Tick(float factor) {
    if (!Target) return;
    const auto parent = InSpace == Space::Local ? Target->Parent() : nullptr;
    // A local path is relative to the parent, but the body is moved in world space, so the point
    // goes through the parent's transform first. Without a parent the two are the same.
    const Vec2 point = parent ? parent->TransformPoint(PointAt(factor)) : PointAt(factor);
    if (Look != LookMode::None) {
        const Vec2 aimPoint = Look == LookMode::NextPathNode ? point : LookTarget->Position();
        Utils::PhysLookAt(aimPoint, *TargetRigidBody, *Target, RotateSpeed, AngleShift, false);
    }
    TargetRigidBody->MovePosition(point);
}

}  // namespace Korvane
