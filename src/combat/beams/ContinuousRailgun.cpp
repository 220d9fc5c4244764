/*
 * Keeps a line burning by casting it anew on a timer instead of once at launch. A cast damages
 * what it strikes and leaves its length in `_lastHitDistance`, from which the line is redrawn
 * after each frame at the carrier's current place. `MegaBeam` adds a drag and a push on its ship,
 * and counts its kills.
 */
#include "combat/beams/ContinuousRailgun.h"

#include "combat/ship/Ship.h"
#include "core/services/IAchievementManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace Korvane {

void ContinuousRailgun::Describe(Fields<ContinuousRailgun>& fields) {
    fields.Include<Railgun>();
    fields.Add("UpdateTiling", &ContinuousRailgun::UpdateTiling);
    fields.Add("TilingScaleRange", &ContinuousRailgun::TilingScaleRange);
    fields.Add("ActivationDelay", &ContinuousRailgun::ActivationDelay);
    fields.Add("SpawnEffectOnHit", &ContinuousRailgun::SpawnEffectOnHit);
    fields.Add("EffectOnHit", &ContinuousRailgun::EffectOnHit);
    fields.Add("SpawnEffectOnHitThreshold", &ContinuousRailgun::SpawnEffectOnHitThreshold);
    fields.Add("EndSparkle", &ContinuousRailgun::EndSparkle);
}

void ContinuousRailgun::OnCreate() {
    Railgun::OnCreate();
    _recastTimer.Activate();
    _tiling = Random::Range(TilingScaleRange.x, TilingScaleRange.y);
}

void ContinuousRailgun::OnPhysicsStep() {
    // Casts go on during the delay, so the line already has its length while it is harmless. With
    // 0.05 left and steps of 0.02, the third step makes it active.
    if (!IsActive()) ActivationDelay -= Time::FixedDelta;
    if (_recastTimer.Activate()) Recast();
}

void ContinuousRailgun::Recast() {
    Object().SetLocalScale({1, 1});
    Object().SetLocalRotation(0);
    SetLineRendererPoints(Object().Position(), Hit(Object().Up()));
}

void ContinuousRailgun::SetLineRendererPoints(Vec2 from, Vec2 to) {
    // Stores a length and draws nothing, because the carrier may have moved by the time of
    // drawing. A piercing line gets its full 60 units, whatever it struck.
    _lastHitDistance = Distance(from, HitThrought ? GetEndPoint(Object().Up()) : to);
}

void ContinuousRailgun::ProcessHit(const CastHit& hit) {
    if (!IsActive()) return;
    const SceneObject& struck = hit.Collider->Object();
    if (const auto element = struck.Get<PlayableElement>()) {
        ApplyDamage(element);
        // Later casts do not renew an entry. With a threshold of 1, an effect at 5.0 blocks others
        // on that object until `CleanCollectedHits` drops the entry after 6.0.
        if (SpawnEffectOnHit && EffectOnHit && _collectedHits.try_emplace(struck.Id(), Time::Now()).second) {
            NetworkSpawn(EffectOnHit, hit.Point);
        }
    }
    PlayHitSound(hit.Point);
}

void ContinuousRailgun::CleanCollectedHits() {
    std::erase_if(_collectedHits,
                  [this](const auto& hit) { return Time::Now() - hit.second > SpawnEffectOnHitThreshold; });
}

void ContinuousRailgun::OnAfterFrame() {
    // From where its carrier is drawn, which is between two physics steps.
    const Vec2 from = Object().DrawMatrix().Origin;
    const Vec2 to = from + Object().Up() * _lastHitDistance;
    Railgun::SetLineRendererPoints(from, to);
    if (UpdateTiling) UpdateScale();
    if (EndSparkle && IsActive()) EndSparkle->SetLocalPosition({0, _lastHitDistance});
}

void ContinuousRailgun::UpdateScale() {
    TargetLineRenderer->OwnMaterial().TextureScale = {Share(_lastHitDistance, _tiling), 1};
}

void MegaBeam::Describe(Fields<MegaBeam>& fields) {
    fields.Include<ContinuousRailgun>();
    fields.Add("ShipVelocityScale", &MegaBeam::ShipVelocityScale);
    fields.Add("Recoil", &MegaBeam::Recoil);
}

void MegaBeam::ApplyEffect() {
    // The beam must hang under a `Ship`. At the default scale a `MaxSpeed` of 10 becomes 3, and
    // `OnDestroy` divides it back to 10, so the scale must be neither 0 nor changed in between.
    OwnerShip = Object().GetInParents<Ship>();
    OwnerShip->Velocity *= ShipVelocityScale;
    OwnerShip->MaxSpeed *= ShipVelocityScale;
}

void MegaBeam::OnFrame() { OwnerShip->AddVelocity(-Object().Up() * Recoil); }

void MegaBeam::ApplyDamage(Ref<PlayableElement> element, float damage) {
    if (!element) return;
    // Listens only while its own damage is dealt, so that casts don't pile up listeners and a kill
    // by something else is not counted.
    element->OnKillSignal.AddListener(this, &MegaBeam::OnUnitKilled);
    ContinuousRailgun::ApplyDamage(element, damage);
    element->OnKillSignal.RemoveListener(this, &MegaBeam::OnUnitKilled);
}

void MegaBeam::OnUnitKilled() { Achiever().ReportUnitKilledByMegaBeam(++_killCounter); }

void MegaBeam::OnDestroy() {
    if (OwnerShip) {
        OwnerShip->Velocity /= ShipVelocityScale;
        OwnerShip->MaxSpeed /= ShipVelocityScale;
    }
    ContinuousRailgun::OnDestroy();
}

}  // namespace Korvane
