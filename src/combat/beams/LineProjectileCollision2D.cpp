#include "combat/beams/LineProjectileCollision2D.h"

#include "core/utils/Aiming.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Korvane {

void LineProjectileCollision2D::Describe(Fields<LineProjectileCollision2D>& fields) {
    fields.Include<LineCollisionBehaviour>();
    fields.Add("CenterDistortion", &LineProjectileCollision2D::CenterDistortion);
}

EffectHit LineProjectileCollision2D::CloneHit(const CastHit& hit) {
    return {hit.Collider->Object(), hit.Point, hit.Normal};
}

void LineProjectileCollision2D::OnPhysicsStep() {
    const Vec2 origin = Object().Position();
    const auto hit = Physics::Raycast(origin, Object().Up(), Settings->MoveDistance + 1, Settings->LayerMask);
    hit ? Strike(*hit) : Miss();
    StretchTo(hit ? hit->Point : origin + Object().Up() * Settings->MoveDistance);
}

void LineProjectileCollision2D::Strike(const CastHit& hit) {
    Hit2D = hit;
    if (!OldRaycastHit2D || OldRaycastHit2D->Collider != hit.Collider) {
        CollisionLeave();
        OldRaycastHit2D = hit;
        CollisionEnter(CloneHit(hit));
    }
    // The cast goes on while the beam is faded out, when it must throw no sparks.
    for (const auto& particles : HitParticles) {
        if (particles->IsEmitting() != Settings->IsVisible())
            Settings->IsVisible() ? particles->Play() : particles->Stop();
    }
    if (!EffectOnHit) return;
    EffectOnHit->SetPosition(hit.Point - Object().Up() * Settings->ColliderRadius);
    EffectOnHit->SetRotation(AngleOf(hit.Normal) - 90);
}

void LineProjectileCollision2D::Miss() {
    // The scorch goes with the beam: it follows the beam's visibility every frame, so a mark kept on a ship that has
    // slipped out of the beam would glow on as if it still burned.
    CollisionLeave();
    OldRaycastHit2D.reset();
    for (const auto& particles : HitParticles) particles->Stop();
}

void LineProjectileCollision2D::StretchTo(Vec2 end) {
    const Vec2 origin = Object().Position();
    if (Light && CenterLight) Light->SetPosition((origin + end) / 2.f);
    for (const auto& line : Lines) {
        const auto inItsSpace = [&](Vec2 point) {
            return line->WorldSpace ? point : line->Object().InverseTransformPoint(point);
        };
        line->SetPoint(0, inItsSpace(end));
        line->SetPoint(1, inItsSpace(origin));
    }
    if (!ParticlesScale) return;
    const float halfLength = Distance(origin, end) / 2;
    ParticlesScale->SetLocalScale({1, halfLength});
    if (CenterDistortion) ParticlesScale->SetLocalPosition({ParticlesScale->LocalPosition().x, halfLength});
}

}  // namespace Korvane
