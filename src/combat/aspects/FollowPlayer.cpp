/*
 * Steers an object towards a target on each physics step, once the activation delay is over. Each
 * step makes sure of a target, then OnMove picks the direction and the virtual Move applies the
 * speed, which is where the accelerated variant scales it.
 */
#include "combat/aspects/FollowPlayer.h"

#include "core/timers/TimerManager.h"
#include "engine/physics/Body.h"
#include "flow/level/GameController.h"

namespace Korvane {

void FollowPlayer::Describe(Fields<FollowPlayer>& fields) {
    fields.Add("Speed", &FollowPlayer::Speed);
    fields.Add("Offset", &FollowPlayer::Offset);
    fields.Add("ActivationDelay", &FollowPlayer::ActivationDelay);
    fields.Add("TargetRefrasheRate", &FollowPlayer::TargetRefrasheRate);
    fields.Add("LockTarget", &FollowPlayer::LockTarget);
    fields.Add("UsePhysics", &FollowPlayer::UsePhysics);
    fields.Add("Target", &FollowPlayer::Target);
}

void FollowPlayer::OnCreate() {
    _activationTime = Time::Now();
    if (TargetRefrasheRate > 0)
        TimerManager::CreateAndStart({this, &FollowPlayer::RefreshTarget}, TargetRefrasheRate, false, true);
}

void FollowPlayer::OnPhysicsStep() {
    if (Time::Now() - _activationTime < ActivationDelay) return;
    RefreshTarget();
    if (HasTarget()) OnMove();
}

void FollowPlayer::RefreshTarget() {
    // An active target is kept even if another comes nearer. With LockTarget no search is made at
    // all, so only an assigned target is followed.
    if (!HasTarget() && !LockTarget)
        Target = GameController::Instance()->GetNearestTargetTransform(Object().Position());
}

Vec2 FollowPlayer::WayToTarget() const { return Target->Position() - Object().Position() + Offset; }

// With a way of (3, 4) the direction is (0.6, 0.8), and a Speed of 5 gives a velocity of (3, 4).
void FollowPlayer::OnMove() { Move(Normalized(WayToTarget())); }

void FollowPlayer::Move(Vec2 dir) {
    if (UsePhysics) {
        CachedRigidbody()->Velocity = dir * Speed;
    } else {
        Object().Translate(dir * (Speed * Time::FixedDelta));
    }
}

void AcceleratedFollowPlayer::Describe(Fields<AcceleratedFollowPlayer>& fields) {
    fields.Include<FollowPlayer>();
    fields.Add("ActiveRange", &AcceleratedFollowPlayer::ActiveRange);
    fields.Add("AccCurve", &AcceleratedFollowPlayer::AccCurve);
    fields.Add("CurveScale", &AcceleratedFollowPlayer::CurveScale);
    fields.Add("AccelerationProgress", &AcceleratedFollowPlayer::AccelerationProgress);
}

void AcceleratedFollowPlayer::OnMove() {
    // The distance is measured to the offset point, not to the target itself.
    InTargetRange = ActiveRange > 0 && Length(WayToTarget()) < ActiveRange;
    if (InTargetRange) {
        Slowdown();
    } else {
        FollowPlayer::OnMove();
    }
}

void AcceleratedFollowPlayer::Move(Vec2 dir) { FollowPlayer::Move(dir * Throttle(1)); }

void AcceleratedFollowPlayer::Slowdown() {
    const auto body = CachedRigidbody();
    // Keeps the present heading, so the target no longer steers while braking.
    body->Velocity = Normalized(body->Velocity) * (Throttle(-1) * Speed);
}

float AcceleratedFollowPlayer::Throttle(float sense) {
    // Progress stays within 0 to 1; with a CurveScale of 0.5 the whole curve takes 2 seconds.
    AccelerationProgress = Clamp01(AccelerationProgress + sense * Time::FixedDelta * CurveScale);
    return AccCurve.Evaluate(AccelerationProgress);
}

}  // namespace Korvane
