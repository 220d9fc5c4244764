/*
 * Damages enemies and kills projectiles as they touch the blast, checking each contact for both.
 * Enemies that were hit are recorded in `Contacts` and can be given an effect whose lifetime comes
 * from the bomb's timer.
 */
#include "combat/fields/EnergyBomb.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/projectiles/DestroyTimer.h"
#include "engine/physics/Collider.h"

namespace Korvane {

namespace {

/// How much shorter than the bomb's the life of a clinging effect is.
constexpr float EffectLead = 0.1f;

}  // namespace

void EnergyBomb::Describe(Fields<EnergyBomb>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("_damageToEnemy", &EnergyBomb::_damageToEnemy);
    fields.Add("Effect", &EnergyBomb::Effect);
}

void EnergyBomb::OnStart() {
    ProjectileBase::OnStart();
    // Fetched once here, and needed by the time an enemy is hit if `Effect` is set.
    _deathTimer = Object().Get<DestroyTimer>();
}

void EnergyBomb::OnTriggerEnter(Collider& other) {
    if (IsKilled) return;
    CheckEnemies(other);
    CheckProjectiles(other);
}

void EnergyBomb::CheckEnemies(const Collider& col) {
    const auto enemy = col.Object().Get<EnemyBase>();
    if (!enemy) return;
    enemy->Hit(_damageToEnemy);
    Contacts.push_back(enemy);
    // A timer delay of 2 gives the effect 1.9.
    if (Effect) AttachUnitEffect(enemy->Object(), _deathTimer->Delay - EffectLead);
}

void EnergyBomb::CheckProjectiles(const Collider& col) {
    // No layer is checked, so the player's own shots are killed too.
    if (const auto shot = col.Object().Get<ProjectileBase>()) shot->Kill();
}

void EnergyBomb::AttachUnitEffect(SceneObject& transf, float delay) const {
    // Parented to the enemy, so it moves along with it.
    Instantiate(Effect, transf.Position(), 0, transf)->DestroyAfter(delay);
}

}  // namespace Korvane
