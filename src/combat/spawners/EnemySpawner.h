#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

/// Wakes when the scrolling brings it to the screen, makes its units one after another, and goes when they have gone.
class EnemySpawner : public Component {
public:
    static void Describe(Fields<EnemySpawner>& fields);

    Ref<Template> Prefab;
    int Amount = 1;
    float SpawnDelay = 1;
    float ActivationDelay = 0;
    /// Once awake it no longer scrolls.
    bool DetachFromParent = true;
    bool UnitParentFree = false;
    Ref<Template> SpawnEffect;
    /// How long before each unit its effect shows.
    float SpawnEffectTimeOffset = 0;
    bool DeactivateOnExit = true;
    /// Its units are not announced to the results.
    bool BossSpawner = false;

    Signal<Ref<SceneObject>> OnUnitSpawnSignal;

    /// Begins a wave, each time it is called. The wake-up line only wakes a spawner that nothing has woken yet.
    virtual void Initialize();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void Spawn();
    virtual void OnSpawnFinished();
    virtual void OnLifeTimeCheck();
    virtual void Dispose();

    /// A copy of `Prefab` with no parent, turned as it was authored.
    Ref<SceneObject> MakeUnit(Vec2 position) const;
    void CheckLifeTimeEvery(float seconds);

private:
    Routine SpawnUnits();

    float _pauseRnd = 0.05f;
    bool _isAwake = false;
};

/// Draws each unit from a pool. The results are told of `Prefab` as authored.
class RandomEnemySpawner : public EnemySpawner {
public:
    static void Describe(Fields<RandomEnemySpawner>& fields);

    std::vector<Ref<Template>> PrefabsPool;

protected:
    void Spawn() override;
};

}  // namespace Korvane
