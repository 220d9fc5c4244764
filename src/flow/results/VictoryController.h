#pragma once

#include "core/events/EventManager.h"

namespace Korvane {
class EnemyBase;
}

namespace Korvane::Core::Gameplay {

class VictoryData;

/// Counts a level's enemies and kills, and turns them into stars, a materia bonus and the mission's stored result.
/// The first copy lives for the process; its counts start again with every scene.
class VictoryController : public Component, public ComponentSingleton<VictoryController>, public IListener {
public:
    static constexpr int CreationOrder = -50;
    static constexpr int NoStars = -1;

    static void Describe(Fields<VictoryController>& fields);

    int CountCollectedMateria() const { return _counts.CollectedMateria; }
    int CountDestroyedEnemies() const { return _counts.DestroyedEnemies; }
    int CountEnemiesToSpawn() const { return _counts.EnemiesToSpawn; }
    int CountSpawnedTurrets() const { return _counts.SpawnedTurrets; }

    /// 0 to 100; 100 when there was nothing to destroy.
    float GetPercentDestroyedEnemies() const;
    /// 1 to 3, or `NoStars`.
    int GetCountStarsByPercent(float percent) const;
    int GetCountStars() const { return GetCountStarsByPercent(GetPercentDestroyedEnemies()); }

    /// What three stars add to the materia collected in this level.
    int GetMateriaBonus() const;
    int GetMateriaWithBonus() const;
    float BonusPercentForThreeStars() const;

    void PlayBonusPercentSound() const;
    void PlayBonusSound() const;

    /// Counts every enemy as destroyed.
    void EndMissionThreeStarsDebug() { _counts.DestroyedEnemies = EnemyTotal(); }

private:
    struct Counts {
        int CollectedMateria = 0;
        int DestroyedEnemies = 0;
        int EnemiesToSpawn = 0;
        int SpawnedTurrets = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnEvent(EVENT_TYPE type, Ref<Component> sender, const EventParam& param) override;

    int EnemyTotal() const { return _counts.EnemiesToSpawn + _counts.SpawnedTurrets; }
    void EnemyDied(Ref<EnemyBase> enemy);
    void EndMissionVictory();
    void EndMissionFail();
    std::string DebugText() const;

    Ref<VictoryData> _victoryData;
    Ref<Template> _debugOverlayPrefab;
    Ref<SceneObject> _debugOverlay;
    Counts _counts;
    int _turretsDied = 0;
    int _movableDied = 0;
    bool _showDebug = false;
};

}  // namespace Korvane::Core::Gameplay

namespace Korvane {
using Core::Gameplay::VictoryController;
}
