/*
 * Takes a body through a physics step: BeginStep damps its velocities and returns the motion to
 * attempt, EndStep applies the shift and turn it is given, and Interpolate turns that last move
 * into a draw lag. A move request either places the object at once or leaves a target, which
 * BeginStep turns into a velocity and EndStep clears.
 */
#include "engine/physics/Body.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {

void Body::Describe(Fields<Body>& fields) {
    fields.Add("Velocity", &Body::Velocity);
    fields.Add("AngularVelocity", &Body::AngularVelocity);
    fields.Add("IsKinematic", &Body::IsKinematic);
    fields.Add("FreezeRotation", &Body::FreezeRotation);
    fields.Add("Mass", &Body::Mass);
    fields.Add("Drag", &Body::Drag);
    fields.Add("AngularDrag", &Body::AngularDrag);
}

// A body that nothing can stop follows a frame's move at once: resampling it at physics steps would make it judder.
void Body::MovePosition(Vec2 position) {
    if (_isSolid || Time::InPhysicsStep()) {
        _targetPosition = position;
    } else {
        Object().SetPosition(position);
    }
}

void Body::MoveRotation(float degrees) {
    if (_isSolid || Time::InPhysicsStep()) {
        _targetRotation = degrees;
    } else {
        Object().SetRotation(degrees);
    }
}

void Body::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Body::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    _lastShift = {0, 0};
    _lastTurn = 0;
    // With the last move zeroed and a blend of 1, this clears any draw lag left from the last
    // step.
    Interpolate(1);
}

Body::Motion Body::BeginStep() {
    // Dividing slows the body without ever reversing it, however large the drag: a drag times step
    // of 1 halves the velocity.
    Velocity /= 1 + Drag * Time::FixedDelta;
    AngularVelocity /= 1 + AngularDrag * Time::FixedDelta;

    Motion motion{Velocity, FreezeRotation ? 0 : AngularVelocity};
    // The speed that reaches the target in exactly one step. It replaces the velocity in the
    // returned motion only; the body's own stays as it was.
    if (_targetPosition) motion.Velocity = (*_targetPosition - Object().Position()) / Time::FixedDelta;
    if (_targetRotation) motion.AngularVelocity = DeltaAngle(Object().Rotation(), *_targetRotation) / Time::FixedDelta;
    return motion;
}

void Body::EndStep(Vec2 shift, float turn) {
    SceneObject& object = Object();
    const Vec2 position = object.LocalPosition();
    const float rotation = object.LocalRotation();
    if (shift != Vec2{0, 0}) object.Translate(shift);
    if (turn != 0) object.SetRotation(object.Rotation() + turn);

    _lastShift = object.LocalPosition() - position;
    _lastTurn = object.LocalRotation() - rotation;
    _targetPosition.reset();
    _targetRotation.reset();
}

void Body::Interpolate(float blend) { Object().SetDrawLag(_lastShift * (1 - blend), _lastTurn * (1 - blend)); }

}  // namespace Engine
