/*
 * Links a beam to the effect settings above it and to the mark on what it struck. OnCreate gathers
 * the parts, CollisionEnter finds or makes a mark and then dispatches the hit, and CollisionLeave
 * hides the mark. SettingsOnTarget carries the mark's settings between these calls, and
 * OnAfterFrame keeps their visibility equal to the beam's.
 */
#include "engine/effects/LineCollisionBehaviour.h"

#include "engine/effects/MaterialOnHit.h"

namespace Engine {

void LineCollisionBehaviour::Describe(Fields<LineCollisionBehaviour>& fields) {
    fields.Add("EffectOnHit", &LineCollisionBehaviour::EffectOnHit);
    fields.Add("HitTemplate", &LineCollisionBehaviour::HitTemplate);
    fields.Add("Light", &LineCollisionBehaviour::Light);
    fields.Add("CenterLight", &LineCollisionBehaviour::CenterLight);
    fields.Add("ParticlesScale", &LineCollisionBehaviour::ParticlesScale);
}

void LineCollisionBehaviour::OnCreate() {
    Settings = Object().GetInParents<EffectSettings>();
    Lines = Object().GetAllInChildren<LineRenderer>(Search::IncludeInactive);
    if (EffectOnHit) HitParticles = EffectOnHit->GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void LineCollisionBehaviour::OnEnable() {
    if (Settings) OnPhysicsStep();
}

void LineCollisionBehaviour::OnAfterFrame() {
    if (Settings && SettingsOnTarget) SettingsOnTarget->SetVisible(Settings->IsVisible());
}

void LineCollisionBehaviour::CollisionEnter(const EffectHit& hit) {
    if (HitTemplate && hit.Object) Mark(hit);
    if (Settings) Settings->CollisionEntered.Dispatch(hit);
}

void LineCollisionBehaviour::CollisionLeave() {
    // The reference is cleared as it is read, so a second call does nothing and OnAfterFrame
    // cannot show the mark again.
    if (const auto mark = std::exchange(SettingsOnTarget, nullptr)) mark->SetVisible(false);
}

void LineCollisionBehaviour::Mark(const EffectHit& hit) {
    // A mark already below the struck object is shown again instead of adding another instance;
    // only a new one goes through UpdateMaterial.
    auto mark = hit.Object->GetInChildren<MaterialOnHit>();
    if (!mark) {
        const auto surface = hit.Object->GetInChildren<Renderer>();
        if (!surface) return;
        mark = Instantiate(HitTemplate, surface->Object())->GetInChildren<MaterialOnHit>();
        mark->UpdateMaterial(hit);
    }
    SettingsOnTarget = mark->Object().Get<EffectSettings>();
    if (SettingsOnTarget) SettingsOnTarget->SetVisible(true);
}

}  // namespace Engine
