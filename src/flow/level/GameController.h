#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "core/events/EventManager.h"

namespace Korvane {

class ArenaController;
class ComponentsCollector;
class EnemyBase;
class Ship;
namespace Core::Gameplay::Collectors {
class MateriaCollector;
}

/// Runs one level: makes the ship, knows who is on the battlefield, ends the level and leads out of it.
class GameController : public Component, public TemplateSingleton<GameController>, public IListener {
public:
    static constexpr float AnyDistance = std::numeric_limits<float>::infinity();

    static void Describe(Fields<GameController>& fields);

    GameController();
    ~GameController() override;

    Vec2 SpawnPoint{0, -1};
    Ref<Template> CompollectorPrefab;
    float LoseDialogDelay = 2;

    /// The first is the local ship. Dead ships stay listed, and read null once they are destroyed.
    std::vector<Ref<Ship>> PlayersShips;
    /// Decoys, which enemies aim at rather than the ship.
    std::vector<Ref<SceneObject>> PrimaryTargets;
    std::vector<Ref<EnemyBase>> Units;

    /// Shows the HUD and flies the ship in.
    void RegisterPlayer(Ref<Ship> ship);
    void UnregisterPlayer(Ref<Ship> ship);
    std::vector<Ref<Ship>> GetShips() const { return PlayersShips; }
    /// Null before a ship has registered and after it has been destroyed.
    Ref<Ship> GetLocalPlayerShip() const { return PlayersShips.empty() ? nullptr : PlayersShips.front(); }

    void RegisterUnit(Ref<EnemyBase> unit);
    void UnregisterUnit(Ref<EnemyBase> unit);
    void RegisterTarget(Ref<SceneObject> target) { PrimaryTargets.push_back(target); }
    void RemvoeTarget(Ref<SceneObject> target);

    /// The nearest decoy, else the nearest living ship. For these two `maxDistance` bounds the vertical gap only.
    Ref<SceneObject> GetNearestTargetTransform(Vec2 from, float maxDistance = AnyDistance) const;
    Ref<Ship> GetNearestPlayerShip(Vec2 from, float maxDistance = AnyDistance) const;
    Ref<EnemyBase> GetNearestUnit(Vec2 position, float maxDistance = AnyDistance) const;

    /// The pace of the enemies and the scrolling, which weapons can slow. It is apart from the engine's time scale.
    float TimeScale() const { return _timeScale; }
    void SetGameTimeScale(float timeScale, float slowdownDuration);
    void SetScrollTimeScale(float timeScale, float slowdownDuration);

    bool IsBossActive() const { return _isBossActive; }
    /// Game seconds since the level began.
    float PlayTime() const;
    /// Null when the level has no materia counter.
    Core::Gameplay::Collectors::MateriaCollector* MateriaCollector() const { return _materiaCollector.get(); }

    /// Credits and saves what was won, then asks for the end dialog. Only the first call counts.
    void EndLevel(bool isVictory);
    bool HasLevelEnded() const { return _levelEnded; }

    /// Leaves for the main menu.
    void ExitGame();
    /// Leaves for the lobby; unless `fromMainMenu`, by way of the story video that follows a passed level.
    void BackToLobby(float delay, bool fromMainMenu);
    /// Drops every tween and timer of the process, and forgets the ships and units.
    void CleanUp();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { CleanUp(); }

    void OnEvent(EVENT_TYPE type, Ref<Component> sender, const EventParam& param) override;
    void OnPlayerDeath(Ref<Ship> ship);
    Routine GiveCameraItsTarget() const;

    void RecordVictory();
    void ReportFlawlessFlight() const;
    void CreditComponents() const;
    void CreditMateria(bool isVictory) const;
    Routine ShowEndDialog(bool isVictory);
    static void LoadRelease();

    Ref<Template> _shipPrefab;
    Ref<Template> _shipFlamePrefab;
    Ref<ComponentsCollector> _compollector;
    Ref<SceneObject> _shipUiController;
    std::unique_ptr<Core::Gameplay::Collectors::MateriaCollector> _materiaCollector;
    std::shared_ptr<ArenaController> _arenaController;
    float _timeScale = 1;
    float _createdAt = 0;
    bool _levelEnded = false;
    bool _isBossActive = false;
};

}  // namespace Korvane
