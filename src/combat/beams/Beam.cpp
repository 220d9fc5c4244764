/*
 * Fires guns that hit along a ray instead of launching bodies. A launch casts at once and keeps
 * casting on physics steps until the active phase finishes, with a timer limiting how often damage
 * is dealt. Lightning adds a line that shows the bolt, and ParticleBeam shows a container for as
 * long as the beam is active.
 */
#include "combat/beams/Beam.h"

#include "combat/health/PlayableElement.h"
#include "engine/effects/EffectSettings.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace Korvane {

namespace {

constexpr float BoltDuration = 1;
constexpr float MissedBoltLength = 50;

}  // namespace

void Beam::Describe(Fields<Beam>& fields) {
    fields.Include<GunBase>();
    fields.Add("HitMask", &Beam::HitMask);
}

void Beam::LaunchProjectiles() {
    _cast = true;
    CastRay();
    PlayShootSound();
}

void Beam::OnPhysicsStep() {
    if (_cast) CastRay();
}

void Beam::OnActiveFinished() {
    GunBase::OnActiveFinished();
    _cast = false;
}

void Beam::CastRay() {
    // Launches and physics steps share this timer, so a launch soon after a cast deals no extra
    // damage.
    if (!_recastTimer.Activate()) return;
    for (const ProjectileData& entry : Projectiles) {
        const auto hit = FirstHit(entry);
        const auto element = hit ? hit->Collider->Object().Get<PlayableElement>() : nullptr;
        // Damage is scaled to the interval between casts: 10 with a RecastDelay of 0.2 takes 2 per
        // cast, about 10 a second.
        if (element) element->Hit(entry.Damage * RecastDelay);
    }
}

std::optional<CastHit> Beam::FirstHit(const ProjectileData& entry) const {
    return Physics::Raycast(entry.GetWorldSpawn(Object(), false), entry.GetWorldDirection(Object(), false),
                            Physics::Unlimited, HitMask);
}

void Lightning::Describe(Fields<Lightning>& fields) {
    fields.Include<Beam>();
    fields.Add("Line", &Lightning::Line);
    fields.Add("HitGlow", &Lightning::HitGlow);
}

void Lightning::LaunchProjectiles() {
    // The bolt is drawn for the first entry only, so there must be one; AlignLine relies on this
    // too.
    if (Projectiles.empty()) return;
    const ProjectileData& entry = Projectiles.front();
    const auto hit = FirstHit(entry);
    Activate(hit ? hit->Point
                 : entry.GetWorldSpawn(Object(), false) + entry.GetWorldDirection(Object(), false) * MissedBoltLength);
    Beam::LaunchProjectiles();
}

void Lightning::Activate(Vec2 targetPoint) {
    Line->SetEnabled(true);
    AlignLine();
    Line->SetPoint(1, targetPoint);
    // Otherwise an earlier bolt, on running out, would hide the line in the middle of the new one.
    _bolt.Stop();
    _bolt = StartRoutine(RoutinedLaunch(targetPoint));
}

Routine Lightning::RoutinedLaunch(Vec2 targetPoint) {
    if (HitGlow) Instantiate(HitGlow, targetPoint);
    for (float time = 0; time < BoltDuration; time += Time::Delta()) {
        // The near end follows the moving gun, while the far end stays where the bolt struck.
        AlignLine();
        co_await NextFrame();
    }
    Line->SetEnabled(false);
}

void Lightning::AlignLine() { Line->SetPoint(0, Projectiles.at(0).GetWorldSpawn(Object(), false)); }

void ParticleBeam::Describe(Fields<ParticleBeam>& fields) {
    fields.Include<Beam>();
    fields.Add("ParticleContainer", &ParticleBeam::ParticleContainer);
}

void ParticleBeam::LaunchProjectiles() {
    Beam::LaunchProjectiles();
    SetContainerActive(true);
}

void ParticleBeam::OnActiveFinished() {
    Beam::OnActiveFinished();
    SetContainerActive(false);
}

void ParticleBeam::SetContainerActive(bool isActive) {
    if (!ParticleContainer) return;
    // Switching off only hides the container and leaves its object active.
    if (isActive) ParticleContainer->Object().SetActive(true);
    ParticleContainer->SetVisible(isActive);
}

}  // namespace Korvane
