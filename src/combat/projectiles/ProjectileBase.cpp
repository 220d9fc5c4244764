/*
 * Carries a shot from launch to removal. Initialize sets damage, heading and velocity, OnStart
 * shares the damage with the aspects, and OnFrame moves the object. A contact deals its damage
 * first and then ends the shot, by Kill or by a quiet Dispose. Initialize has to come before the
 * start step, because the aspects copy the damage there.
 */
#include "combat/projectiles/ProjectileBase.h"

#include "combat/projectiles/DestroyTimer.h"
#include "combat/projectiles/ProjectileAspects.h"
#include "core/audio/NetworkSoundPlayer.h"
#include "core/utils/Aiming.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/Tags.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Korvane {

namespace {

constexpr float TrailFadeTime = 5;

}  // namespace

void ProjectileBase::Describe(Fields<ProjectileBase>& fields) {
    fields.Include<PlayableElement>();
    fields.Add("DestructionSparkle", &ProjectileBase::DestructionSparkle);
    fields.Add("DestructionSpawnPoint", &ProjectileBase::DestructionSpawnPoint);
    fields.Add("DestructionClips", &ProjectileBase::DestructionClips);
    fields.Add("DetachableParticles", &ProjectileBase::DetachableParticles);
    fields.Add("_stopByDelay", &ProjectileBase::_stopByDelay);
    fields.Add("_delayToStop", &ProjectileBase::_delayToStop);
    fields.Add("Damage", &ProjectileBase::Damage);
    fields.Add("IgnoreOnCollide", &ProjectileBase::IgnoreOnCollide);
}

void ProjectileBase::Initialize(float damage, Vec2 direction, Vec2 velocity, float speed) {
    Damage = damage;
    SetSpeed(speed);
    // The nose is the Up axis, so a quarter turn is taken off: direction (0, 1) stands at 90
    // degrees and gives rotation 0.
    Object().SetRotation(AngleOf(direction) - 90);
    SetVelocity(velocity);
    // SlowToStop reads its starting velocity from the shot, so the velocity has to be set first.
    if (_stopByDelay) StartRoutine(SlowToStop());
}

Routine ProjectileBase::SlowToStop() {
    const Vec2 launchVelocity = Velocity();
    for (float time = 0; time < _delayToStop;) {
        time += Time::Delta();
        // Scales the launch velocity, not the current one, which makes the slowdown linear: with a
        // delay of 2, three quarters are left after 0.5. The clamp ends it at exactly zero when
        // the last frame overshoots.
        SetVelocity(launchVelocity * (1 - Clamp01(time / _delayToStop)));
        co_await NextFrame();
    }
}

void ProjectileBase::OnStart() {
    PlayableElement::OnStart();
    InitAspects();
}

void ProjectileBase::InitAspects() {
    // Copied before the loop, because an exclusive aspect clears Damage. With 10 and an exclusive
    // Exploder, that and each later aspect still get 10, while contact deals 0.
    const float damage = Damage;
    for (const auto& aspect : Object().GetAll<ProjectileAspect>()) {
        aspect->Damage = damage;
        if (aspect->ExclusiveDamage) Damage = 0;
    }
}

void ProjectileBase::OnFrame() { Object().Translate(Velocity() * Time::Delta()); }

bool ProjectileBase::ShouldIgnore(std::string_view otherTag) { return otherTag == Tags::ProjectileScanner; }

void ProjectileBase::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.Object();
    // A killed shot hurts nothing more, even if further contacts arrive before its object is gone.
    if (IsKilled || IgnoreOnCollide == &touched || ShouldIgnore(touched.Tag())) return;

    ApplyDamage(touched.Get<PlayableElement>());
    // Asked only after the damage is dealt: a shot that ignores the layer of what it touched can
    // still hurt it, and then flies on.
    if (IsIngoreDamage(touched.Layer())) return;
    if (touched.HasTag(Tags::DestructionBorder)) {
        // Leaves out the sound and the sparkle that Kill adds.
        Dispose();
    } else {
        Kill();
    }
}

void ProjectileBase::ApplyDamage(Ref<PlayableElement> element) { ApplyDamage(element, Damage); }

void ProjectileBase::ApplyDamage(Ref<PlayableElement> element, float damage) {
    // Here the target decides, by the shot's layer, whether it can be hurt. A touched object
    // without an element takes no damage.
    if (element && !element->IsIngoreDamage(Object().Layer())) element->Hit(damage);
}

void ProjectileBase::Kill() {
    if (IsKilled) return;
    PlayableElement::Kill();
    SpawnDestructionSound();
    SpawnSparkle();
    // Comes last, since the sound and the sparkle are placed by the object's transform.
    Dispose();
}

void ProjectileBase::SpawnDestructionSound() {
    if (const auto clip = PickRandom(DestructionClips)) NetworkSoundPlayer::PlayAt(clip, Object().Position());
}

void ProjectileBase::SpawnSparkle() {
    if (DestructionSparkle) SpawnSparkle(Object().TransformPoint(DestructionSpawnPoint));
}

void ProjectileBase::SpawnSparkle(Vec2 worldPoint) { NetworkSpawn(DestructionSparkle, worldPoint); }

void ProjectileBase::OnDestroy() {
    for (const auto& particles : DetachableParticles) {
        if (!particles) continue;
        particles->Stop();
        // As children the particles would go with the shot, so they move up to its parent, already
        // stopped, and a timer removes them after they have had time to fade.
        particles->Object().SetParent(Object().Parent());
        particles->Object().Add<DestroyTimer>()->Initialize(TrailFadeTime, true);
    }
}

}  // namespace Korvane
