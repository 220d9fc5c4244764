/*
 * Effects that sit on a projectile's object and act at its launch or death. The base aspect finds
 * the projectile and listens for its kill signal, and the projectile hands over its damage when it
 * starts. Exploder and FragGrenade wait for the kill, while the two translating aspects do their
 * work in their first frame and then switch themselves off.
 */
#include "combat/projectiles/ProjectileAspects.h"

#include "combat/projectiles/DestroyTimer.h"
#include "combat/projectiles/ProjectileBase.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Korvane {

namespace {

/// Long enough to cross any screen.
constexpr float MissedTrailLength = 100;
constexpr float TrailLifetime = 0.1f;

}  // namespace

void ProjectileAspect::Describe(Fields<ProjectileAspect>& fields) {
    fields.Add("Damage", &ProjectileAspect::Damage);
    fields.Add("ExclusiveDamage", &ProjectileAspect::ExclusiveDamage);
}

void ProjectileAspect::OnCreate() {
    Projectile = Object().Get<ProjectileBase>();
    // Without a projectile on the object there is no signal to listen to, and OnKill is not called
    // from here.
    if (Projectile) Projectile->OnKillSignal.AddOnce(this, &ProjectileAspect::OnKill);
}

void Exploder::Describe(Fields<Exploder>& fields) {
    fields.Include<ProjectileAspect>();
    fields.Add("Range", &Exploder::Range);
    fields.Add("HitMask", &Exploder::HitMask);
}

void Exploder::OnKill() {
    for (const auto& collider : Physics::OverlapCircle(Object().Position(), Range, HitMask)) {
        // Everything in the circle gets the full Damage, whatever its distance. HitMask makes the
        // choice here; the layer check of contact damage is not repeated.
        if (const auto element = collider->Object().Get<PlayableElement>()) element->Hit(Damage);
    }
}

void FragGrenade::Describe(Fields<FragGrenade>& fields) {
    fields.Include<ProjectileAspect>();
    fields.Add("Frag", &FragGrenade::Frag);
}

void FragGrenade::OnKill() { Frag.Launch(Object()); }

void FirstHitTranslateOnSpawn::Describe(Fields<FirstHitTranslateOnSpawn>& fields) {
    fields.Include<ProjectileAspect>();
    fields.Add("HitMask", &FirstHitTranslateOnSpawn::HitMask);
    fields.Add("DetachOnSpawn", &FirstHitTranslateOnSpawn::DetachOnSpawn);
    fields.Add("DetachTrail", &FirstHitTranslateOnSpawn::DetachTrail);
}

void FirstHitTranslateOnSpawn::OnStart() {
    if (DetachOnSpawn) DetachOnSpawn->SetParent(nullptr);
}

void FirstHitTranslateOnSpawn::OnFrame() {
    // Comes before the early return, so that the step runs once whether or not there is a trail.
    SetEnabled(false);
    if (!DetachTrail) return;
    DetachTrail->SetActive(true);
    DetachTrail->SetPosition(TrailEnd());
    DetachTrail->SetParent(nullptr);
    // Once detached, the trail no longer goes away with the shot and needs its own timer. Passing
    // true for isLocal has the timer destroy it outright.
    DetachTrail->Add<DestroyTimer>()->Initialize(TrailLifetime, true);
}

Vec2 FirstHitTranslateOnSpawn::TrailEnd() {
    const Vec2 from = Object().Position();
    const Vec2 ahead = Object().Up();
    const auto hit =
        Physics::CircleCast(from, Object().Get<CircleCollider>()->Radius(), ahead, Physics::Unlimited, HitMask);
    return hit ? hit->Point : from + ahead * MissedTrailLength;
}

void RandomTranslateOnSpawn::Describe(Fields<RandomTranslateOnSpawn>& fields) {
    fields.Include<ProjectileAspect>();
    fields.Add("MaxTranslationDistance", &RandomTranslateOnSpawn::MaxTranslationDistance);
}

void RandomTranslateOnSpawn::OnFrame() {
    SetEnabled(false);
    // Most projectiles move themselves, and leave their body at rest.
    const auto body = CachedRigidbody();
    const Vec2 motion = body && body->Velocity != Vec2(0) ? body->Velocity : Projectile->Velocity();
    // Normalizing makes the shift independent of speed: a draw of 0.5 with a maximum of 10 moves
    // the projectile 5 ahead.
    Object().Translate(Normalized(motion) * (Random::Value() * MaxTranslationDistance));
}

}  // namespace Korvane
