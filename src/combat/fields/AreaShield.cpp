/*
 * Kills enemy projectiles that touch the barrier, and alters shield and reactor regeneration for
 * player ships while they are inside. Entering a ship into `ActiveShips` goes with applying the
 * effect, and taking it out goes with undoing it, so the two must stay paired. Whatever is still
 * listed when the barrier is destroyed is undone then.
 */
#include "combat/fields/AreaShield.h"

#include <algorithm>

#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/ship/Ship.h"
#include "core/utils/Utils.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Korvane {

namespace {

constexpr float RegenThresholdCut = 100;
/// Hit effects are drawn this far down the render queue, under the barrier itself.
constexpr int HitQueueDrop = 1000;

Ref<Ship> ShipOf(const Collider& collider) {
    return Utils::IsPlayerTag(collider.Object().Tag()) ? collider.Object().Get<Ship>() : nullptr;
}

}  // namespace

void AreaShield::Describe(Fields<AreaShield>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("ShieldRegenBoost", &AreaShield::ShieldRegenBoost);
    fields.Add("ReactorRegenBoost", &AreaShield::ReactorRegenBoost);
    fields.Add("HitEffect", &AreaShield::HitEffect);
    fields.Add("EffectRenderer", &AreaShield::EffectRenderer);
    fields.Add("AngleFix", &AreaShield::AngleFix);
    fields.Add("DetachAfterSpawn", &AreaShield::DetachAfterSpawn);
    fields.Add("CurrentQueue", &AreaShield::CurrentQueue);
}

void AreaShield::OnTriggerEnter(Collider& other) {
    if (IsKilled) return;
    SceneObject& touched = other.Object();
    if (const auto ship = ShipOf(other)) {
        // A ship that died inside never left.
        if (std::ranges::find(ActiveShips, ship) != ActiveShips.end()) return;
        // One entry stands for one applied effect. Applying twice would take a threshold of 4 to
        // 0.04 and then 0.0004, and the single exit would only bring it back to 0.04.
        ActiveShips.push_back(ship);
        ApplyEffect(*ship);
    } else if (const auto shot = touched.Get<ProjectileBase>(); shot && Utils::IsEnemyProjectile(touched.Layer())) {
        shot->Kill();
        CreateHitEffect(touched.Position());
    }
}

// Exits count even after the barrier is killed, so a ship that leaves late still gets its values
// back.
void AreaShield::OnTriggerExit(Collider& other) {
    if (const auto ship = ShipOf(other); ship && std::erase(ActiveShips, ship) > 0) RemoveEffect(*ship);
}

void AreaShield::OnDestroy() {
    // The list is emptied first, so an exit reported during the loop finds nothing to erase and
    // cannot undo an effect twice.
    for (const auto& ship : std::exchange(ActiveShips, {})) {
        if (ship) RemoveEffect(*ship);
    }
    ProjectileBase::OnDestroy();
}

// Changes the live values in place and keeps no copy, so `RemoveEffect` has to invert each step
// with the same boosts. With a shield boost of 0.5, a regeneration of 10 becomes 20 here and 10
// again there.
void AreaShield::ApplyEffect(Ship& ship) const {
    if (const auto shield = ship.Shield()) {
        shield->RegenThreshold /= RegenThresholdCut;
        shield->ReduceRegeneration(ShieldRegenBoost);
    }
    if (const auto reactor = ship.Reactor()) reactor->ReduceRegeneration(ReactorRegenBoost);
}

void AreaShield::RemoveEffect(Ship& ship) const {
    if (const auto shield = ship.Shield()) {
        shield->RegenThreshold *= RegenThresholdCut;
        shield->BoostRegeneration(ShieldRegenBoost);
    }
    if (const auto reactor = ship.Reactor()) reactor->BoostRegeneration(ReactorRegenBoost);
}

void AreaShield::CreateHitEffect(Vec2 worldPos) const {
    if (!HitEffect) return;
    const auto effect = Instantiate(HitEffect, EffectRenderer);
    effect->SetLocalPosition({0, 0});
    effect->SetLocalScale({1, 1});
    // Measured from the parent's centre, where the effect was just placed. A shot straight to the
    // right has angle 0, which gives -90 plus `AngleFix`.
    effect->SetRotation(AngleOf(worldPos - effect->Position()) - 90 + AngleFix);
    if (const auto renderer = effect->Get<Renderer>())
        renderer->OwnMaterial().RenderQueue = CurrentQueue - HitQueueDrop;
    // Detached last, because the local position and scale above are relative to the parent.
    if (DetachAfterSpawn) effect->SetParent(nullptr);
}

}  // namespace Korvane
