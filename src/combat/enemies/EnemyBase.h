#pragma once

#include <vector>

#include "combat/debris/RaceType.h"
#include "combat/health/Shooter.h"

namespace Korvane {

class BehaviourAspect;

/// A hostile unit: a shooter with a race, drops and behaviour aspects. It fires while it is on the screen.
class EnemyBase : public Shooter {
public:
    /// Both ends can be drawn.
    struct AmountRange {
        static void Describe(Fields<AmountRange>& fields);

        int Min = 0;
        int Max = 0;
    };

    static void Describe(Fields<EnemyBase>& fields);

    AmountRange MateriaAmountOnDeath{1, 5};
    Ref<Template> ExplosionPrefab;
    bool CanSpawnLoot = true;
    float DamageOnPlayerContact = 0;
    /// For bosses: ramming it hurts only the ship.
    bool SurvivesRam = false;
    std::vector<Ref<BehaviourAspect>> Aspects;
    RaceType Race = RaceType::Race1;
    int ShardsOnExplosion = 3;
    float ComponentDropChance = 1;
    int MinComponentsOnKill = 0;
    int MaxComponentsOnKill = 0;
    float TimeScale = 1;

    /// Always false for a unit without guns.
    bool IsVisible() const { return _isVisible; }
    /// False for asteroids.
    bool IsUnit() const { return Race <= RaceType::Race4; }
    bool CanSpawnEnemyLoot() const { return CanSpawnLoot; }

    virtual void Fire();
    void HoldFire();
    void LockFire();
    void UnlockFire();

    virtual void SetTimeScale(float value) { TimeScale = value; }
    void SetAspectsActive(bool isActive);

    bool RollDropChance() const;
    int RollDropAmount() const;
    int RollMateriaDropAmount() const;

    void Kill() override;
    void Dispose() override;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void ReportDeath() override;

    /// Scales the health by the difficulty.
    virtual void AdjustStats();
    /// The debris and the explosion, without any drop.
    void Explode() const;

private:
    void SpawnDrops() const;

    bool _isVisible = false;
};

}  // namespace Korvane
