#pragma once

#include <vector>

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

class DestroyTimer;
class EnemyBase;

/// A blast that hurts each enemy and destroys each shot that it touches, until its `DestroyTimer` ends it.
class EnergyBomb : public ProjectileBase {
public:
    static void Describe(Fields<EnergyBomb>& fields);

    /// What the blast deals to each enemy that it reaches.
    float DamageToEnemy() const { return _damageToEnemy; }

    /// Clings to the enemies that were hit.
    Ref<Template> Effect;
    std::vector<Ref<EnemyBase>> Contacts;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void CheckEnemies(const Collider& col);
    static void CheckProjectiles(const Collider& col);
    void AttachUnitEffect(SceneObject& transf, float delay) const;

    float _damageToEnemy = 10;
    Ref<DestroyTimer> _deathTimer;
};

}  // namespace Korvane
