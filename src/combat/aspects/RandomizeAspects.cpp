/*
 * Gives spin, tween and drift a random variation whenever an aspect is switched. BehaviourAspect
 * switches itself on at start, and SetActive passes the new state to OnSetActive, where a subclass
 * draws its values. RandomizeVelocity stands apart: it draws once on creation and reuses the
 * result.
 */
#include "combat/aspects/RandomizeAspects.h"

#include "engine/physics/Body.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

namespace {

float RandomSign() { return Random::Value() < 0.5f ? -1.f : 1.f; }

}  // namespace

void RandomizeBaseAspect::Describe(Fields<RandomizeBaseAspect>& fields) {
    fields.Add("Target", &RandomizeBaseAspect::Target);
}

void RandomizeBaseAspect::OnCreate() {
    if (!Target) Target = Object();
}

void RandomizeBaseAspect::SetActive(bool isActive) {
    // The enabled state is set before the hook runs, so OnSetActive sees the aspect in its new
    // state.
    BehaviourAspect::SetActive(isActive);
    OnSetActive(isActive);
}

void RandomizeRotationBody2D::Describe(Fields<RandomizeRotationBody2D>& fields) {
    fields.Include<RandomizeBaseAspect>();
    fields.Add("RandomRange", &RandomizeRotationBody2D::RandomRange);
    fields.Handler("ActivateFromInspector", &RandomizeRotationBody2D::ActivateFromInspector);
}

void RandomizeRotationBody2D::OnSetActive(bool isActive) {
    Rotate(isActive ? Random::Range(RandomRange.x, RandomRange.y) : 0, isActive);
}

void RandomizeRotationBody2D::Rotate(float value, bool isActive) {
    auto body = Target->Get<Body>();
    // The target's body comes first, then the aspect's own; with neither, nothing spins.
    if (!body) body = CachedRigidbody();
    // A value of 4 means a turn in 4 seconds, 90 degrees a second, with the sign drawn at random.
    if (body) body->AngularVelocity = isActive ? Share(360, value) * RandomSign() : 0;
}

void RandomizeTweenRotation::Describe(Fields<RandomizeTweenRotation>& fields) {
    fields.Include<RandomizeBaseAspect>();
    fields.Add("TimeRange", &RandomizeTweenRotation::TimeRange);
    fields.Add("RandomDirection", &RandomizeTweenRotation::RandomDirection);
}

void RandomizeTweenRotation::OnSetActive(bool isActive) {
    const float duration = isActive ? Random::Range(TimeRange.x, TimeRange.y) : 1;
    InitTween(duration, RandomDirection ? RandomSign() : 1, isActive);
}

void RandomizeTweenRotation::InitTween(float value, float direction, bool isActive) {
    const auto turn = Target->Get<RotationTweener>();
    if (!turn) {
        Log::Error("No TweenRotation found for {0}", Object().Name());
        return;
    }
    turn->Duration = value;
    turn->SetEnabled(isActive);
    // The sign multiplies the present value, so it builds on earlier switches: 360 becomes -360,
    // and another -1 makes it 360 again.
    turn->To *= direction;
}

void RandomizeVelocity::Describe(Fields<RandomizeVelocity>& fields) {
    fields.Add("RandomRange", &RandomizeVelocity::RandomRange);
}

void RandomizeVelocity::OnCreate() {
    const Vec2 direction = Random::InsideUnitCircle();
    // Kept in a field so that switching off and on again resumes the same drift.
    _cachedVelocity = direction * Random::Range(RandomRange.x, RandomRange.y);
}

void RandomizeVelocity::SetActive(bool isActive) {
    BehaviourAspect::SetActive(isActive);
    CachedRigidbody()->Velocity = isActive ? _cachedVelocity : Vec2{0, 0};
}

}  // namespace Korvane
