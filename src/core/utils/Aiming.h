#pragma once

#include "core/Prelude.h"

namespace Engine {
class Body;
}

/// Turning towards a point. `angleShift` is the angle at which the object points when unrotated: 90 for one that is
/// drawn nose up, -90 for nose down. The Phys forms turn a body through the physics, for the physics step.
namespace Korvane::Utils {

/// The rotation that faces the target.
float LookAt2D(const SceneObject& transf, Vec2 targetPos, float angleShift);

/// The rotation after closing `rotateSpeed` times this step's length of the gap: quick at first, then slower.
float GetLookRotation(const SceneObject& transf, Vec2 targetPos, float rotateSpeed, float angleShift,
                      bool isFixedtTime = false);
void LookAt(SceneObject& transf, Vec2 targetPos, float rotateSpeed, float angleShift);
void PhysLookAt(Vec2 targetPos, Body& rBody, const SceneObject& transf, float rotateSpeed, float angleShift,
                bool isFixedtTime = true);

/// 1 if the target lies anticlockwise of the object's up direction, or dead ahead; else -1.
int GetAngleDirection(const SceneObject& transf, Vec2 targetPos);
/// Turns the up direction towards the target at a steady `speed`, in degrees a second.
void RotateTowards(SceneObject& transf, Vec2 targetPos, float speed);
void PhysRotateTowards(Vec2 targetPos, Body& cachedRigidbody, float speed);

}  // namespace Korvane::Utils
