#pragma once

#include <memory>
#include <vector>

#include "core/vesklib/PathBuilder.h"
#include "flow/arena/ArenaSettings.h"

namespace Korvane {

class EnemyBase;

/// Would draw the routes that units are sent along; the game shows none.
class PathVisualizer {
public:
    void Show(const VeskLib::Path&) {}
    void Clear() {}
};

/// Sends the arena's enemies for as long as it is active: the streak picks the progression group, the share of the run
/// played picks the wave, and the wave's units come one by one in random order.
class ArenaSpawner : public Component {
public:
    /// The units still to come of one spawn group.
    class Wave {
    public:
        explicit Wave(const SpawnGroup& spawnGroup) : _spawnGroup(&spawnGroup), _spawnPool(spawnGroup.SpawnData) {}

        bool IsOf(const SpawnGroup& group) const { return *_spawnGroup == group; }
        float SpawnInterval() const { return _spawnGroup->SpawnInterval; }
        /// Draws one unit and counts it off; null when the wave is spent.
        const ArenaSpawnData* Take();

    private:
        const SpawnGroup* _spawnGroup;
        std::vector<ArenaSpawnData> _spawnPool;
        ArenaSpawnData _taken;
    };

    /// Places a unit and sends it on its route.
    class ElementBuilder : public Tracked {
    public:
        ElementBuilder(Ref<SceneObject> container, std::unique_ptr<VeskLib::PathBuilder> pathBuilder,
                       PathVisualizer& pathVisualizer)
            : _container(container), _pathBuilder(std::move(pathBuilder)), _pathVisualizer(&pathVisualizer) {}
        ~ElementBuilder() override { Dispose(); }

        void Build(const ArenaSpawnData& entry, const ArenaSettings& settings);
        void Dispose() { OnEnemySpawnedSignal.RemoveAllListeners(); }

        Signal<Ref<EnemyBase>> OnEnemySpawnedSignal;

    private:
        Ref<SceneObject> _container;
        std::unique_ptr<VeskLib::PathBuilder> _pathBuilder;
        PathVisualizer* _pathVisualizer;
    };

    static void Describe(Fields<ArenaSpawner>& fields);

    ArenaSpawner();
    ~ArenaSpawner() override;

    /// Stops the spawning for good; from then on the level ends once the field is clear.
    void Deactivate();
    /// The unit after unit, at the wave's interval.
    Routine SpawnRoutined();

    bool IsActive() const { return _isActive; }
    float LevelProgress() const { return _levelProgress; }

    Signal<Ref<EnemyBase>> OnEnemySpawnedSignal;

private:
    void OnStart() override { Activate(); }
    void OnDestroy() override;

    void Activate();
    Routine UpdateProgress();
    void TryInitWave();
    void Spawn();

    float _activationDelay = 5;
    Ref<SceneObject> _container;
    float _updateStep = 1;
    bool _isActive = false;
    PathVisualizer _pathVisualizer;
    ArenaProgressiongGroup _progressGroup;
    float _timePlayed = 0;
    float _levelProgress = 0;
    std::unique_ptr<Wave> _wave;
    std::unique_ptr<ElementBuilder> _elementBuilder;
};

}  // namespace Korvane
