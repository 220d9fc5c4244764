/*
 * Works out rotations in degrees that face a point, and applies them to an object directly or to a
 * body through the physics. One family eases by a share of the remaining gap, the other turns at a
 * steady rate.
 */
#include "core/utils/Aiming.h"

#include "engine/physics/Body.h"

namespace Korvane::Utils {

float LookAt2D(const SceneObject& transf, Vec2 targetPos, float angleShift) {
    // With a shift of 90, a target straight above has an angle of 90 and gives a rotation of 0.
    return AngleOf(targetPos - transf.Position()) - angleShift;
}

float GetLookRotation(const SceneObject& transf, Vec2 targetPos, float rotateSpeed, float angleShift,
                      bool isFixedtTime) {
    const float step = isFixedtTime ? Time::FixedDelta : Time::Delta();
    // At speed 5 and a step of 0.02 a tenth of the gap closes: from 0 towards 90 gives 9, then
    // 17.1.
    return Repeat(LerpAngle(transf.Rotation(), LookAt2D(transf, targetPos, angleShift), step * rotateSpeed), 360);
}

void LookAt(SceneObject& transf, Vec2 targetPos, float rotateSpeed, float angleShift) {
    transf.SetRotation(GetLookRotation(transf, targetPos, rotateSpeed, angleShift));
}

void PhysLookAt(Vec2 targetPos, Body& rBody, const SceneObject& transf, float rotateSpeed, float angleShift,
                bool isFixedtTime) {
    rBody.MoveRotation(GetLookRotation(transf, targetPos, rotateSpeed, angleShift, isFixedtTime));
}

int GetAngleDirection(const SceneObject& transf, Vec2 targetPos) {
    // For up (0, 1) and a target to the left at (-1, 0) the cross product is 1, so the turn is
    // anticlockwise.
    return Cross(transf.Up(), targetPos - transf.Position()) >= 0 ? 1 : -1;
}

void RotateTowards(SceneObject& transf, Vec2 targetPos, float speed) {
    transf.SetRotation(transf.Rotation() + GetAngleDirection(transf, targetPos) * speed * Time::Delta());
}

void PhysRotateTowards(Vec2 targetPos, Body& cachedRigidbody, float speed) {
    const SceneObject& transf = cachedRigidbody.Object();
    cachedRigidbody.MoveRotation(transf.Rotation() + GetAngleDirection(transf, targetPos) * speed * Time::FixedDelta);
}

}  // namespace Korvane::Utils
