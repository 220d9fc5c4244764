#pragma once

#include <string>
#include <vector>

#include "combat/bosses/BossPart.h"
#include "combat/enemies/BackgroundEnemy.h"

namespace Korvane {

/// The body of a boss. Its health is that of its parts together, and it cannot be hurt until it reaches the screen.
class BossBase : public BackgroundEnemy {
public:
    static void Describe(Fields<BossBase>& fields);

    /// The body's own health, which can be reached once the parts have none left.
    float BasicHealth = 0;
    std::vector<Ref<Template>> PartsPrefabs;
    std::vector<Ref<BossPart>> PartsPrespawned;
    /// Where the spawned parts go: each takes the first free anchor that has its name.
    std::vector<Ref<SceneObject>> Placeholders;
    bool DetachOnActivation = false;
    bool DetachOnPosition = false;
    float DetachY = 0;
    std::vector<Ref<PlayableElement>> DestroyOnDeath;
    /// Their aspects wake with the boss.
    std::vector<Ref<EnemyBase>> ActivateDependent;
    Signal<> OnDetachedSignal;
    bool IsActive = false;

    /// Activates the boss the first time, whatever the argument. It never goes back to sleep.
    void SetActive(bool isActive) override;
    void Kill() override;
    /// Stops scrolling with the level.
    void Detach();
    /// Reaches everything under the boss's parent, so a boss needs a parent of its own.
    void SetImmuneToDamage(bool isImmune);
    /// The living parts that depend on that group.
    std::vector<Ref<BossPart>> GetDependents(int group) const;
    /// Announces the present health again.
    void UpdateHealth() { OnHealthChanged(CurrentHealth()); }
    Ref<SceneObject> UsePlaceholder(int idx);

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Runs once.
    virtual void Activate();
    virtual Routine RoutinedDetach();
    virtual void OnPartKill(Ref<BossPart> part);
    virtual void OnPartHealthChange(float value);
    /// Runs once, before the body dies.
    virtual void OnDying() {}

private:
    Routine Announce();
    void SpawnParts();
    void AddPart(Ref<BossPart> part);
    int FindAnchor(std::string partName);
    void CollectHealth();
    void ExposeBody();
    void HandOverHealthBar();

    std::vector<Ref<BossPart>> _parts;
    std::vector<int> _deadGroups;
    Handlers _onActivated;
    Handlers _onDetached;
    Handlers _onExposed;
    bool _isDying = false;
};

}  // namespace Korvane
