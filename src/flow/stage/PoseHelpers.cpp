/*
 * Components that set or hold an object's pose. Random choices are made once in OnStart, while the
 * spin and the fixed pose are written anew each frame, overriding what parents or other code did
 * to the object before.
 */
#include "flow/stage/PoseHelpers.h"

#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {
namespace {

// A draw of exactly 0 counts as positive.
float RandomSign() { return Random::Range(-1, 1) < 0 ? -1.f : 1.f; }

}  // namespace

void AbsoluteSpin::Describe(Fields<AbsoluteSpin>& fields) {
    fields.Add("Speed", &AbsoluteSpin::Speed);
    fields.Add("RandomSpeed", &AbsoluteSpin::RandomSpeed);
    fields.Add("RandomDirection", &AbsoluteSpin::RandomDirection);
    fields.Add("SpeedRange", &AbsoluteSpin::SpeedRange);
    fields.Add("ResetOnEnable", &AbsoluteSpin::ResetOnEnable);
    fields.Add("Angles", &AbsoluteSpin::_angle);
}

void AbsoluteSpin::OnEnable() {
    if (ResetOnEnable) _angle = _defaultAngle;
}

void AbsoluteSpin::OnStart() {
    _defaultAngle = Object().Rotation();
    if (RandomSpeed) Speed = Random::Range(SpeedRange.x, SpeedRange.y);
    // Comes after the speed roll, so that the sign applies to the rolled value: 45 stays 45 or
    // becomes -45.
    if (RandomDirection) Speed *= RandomSign();
}

void AbsoluteSpin::OnFrame() {
    // The angle is kept here rather than read back from the object, so a parent's turning never
    // enters the sum.
    _angle += Speed * Time::Delta();
    Object().SetRotation(_angle);
}

void DetachOnStart::OnStart() {
    Object().SetParent(nullptr);
    // The work is done once, so the component switches itself off.
    SetEnabled(false);
}

void FixedTransform::Describe(Fields<FixedTransform>& fields) {
    fields.Add("Rotation", &FixedTransform::Rotation);
    fields.Add("Position", &FixedTransform::Position);
}

void FixedTransform::OnCreate() {
    _cachedRotation = Object().Rotation();
    _cachedPosition = Object().Position();
}

void FixedTransform::OnAfterFrame() {
    // Runs after the frame's updates, so movement made in them is undone. Each flag holds its own
    // half of the pose.
    if (Rotation) Object().SetRotation(_cachedRotation);
    if (Position) Object().SetPosition(_cachedPosition);
}

void RandomTweenRotation::Describe(Fields<RandomTweenRotation>& fields) {
    fields.Add("RandomizeDuration", &RandomTweenRotation::RandomizeDuration);
    fields.Add("RandomizeDirection", &RandomTweenRotation::RandomizeDirection);
    fields.Add("DurationRange", &RandomTweenRotation::DurationRange);
}

void RandomTweenRotation::OnStart() {
    const auto tween = Object().Get<RotationTweener>();
    if (RandomizeDuration) tween->Duration = Random::Range(DurationRange.x, DurationRange.y);
    // Flips the target angle: 90 may become -90. A tweener must be present if either flag is set.
    if (RandomizeDirection) tween->To *= RandomSign();
}

}  // namespace Korvane
