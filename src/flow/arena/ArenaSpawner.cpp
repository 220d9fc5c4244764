/*
 * Runs two routines side by side once started: one advances the played time and swaps the wave
 * when a new share is reached, the other takes a unit from the current wave and has the builder
 * place it. They meet in _wave, and both loop on _isActive. The builder announces each enemy, and
 * the spawner passes that on through its own signal.
 */
#include "flow/arena/ArenaSpawner.h"

#include "combat/enemies/MovableEnemy.h"
#include "core/services/ServiceLocator.h"
#include "flow/arena/ArenaProgress.h"

namespace Korvane {

const ArenaSpawnData* ArenaSpawner::Wave::Take() {
    if (_spawnPool.empty()) return nullptr;
    const int index = Random::Range(0, static_cast<int>(_spawnPool.size()));
    ArenaSpawnData& entry = _spawnPool[index];
    // Copied before the entry is erased or reduced, so the returned pointer holds until the next
    // Take. The draw is over entries, not units: an entry of 9 units and an entry of 1 have one
    // index each.
    _taken = entry;
    // An entry of no units is never used up, as an authored wave always has at least one.
    if (entry.Amount == 1) {
        _spawnPool.erase(_spawnPool.begin() + index);
    } else {
        --entry.Amount;
    }
    return &_taken;
}

void ArenaSpawner::ElementBuilder::Build(const ArenaSpawnData& entry, const ArenaSettings& settings) {
    if (!entry.Prefab) return;
    const Vec2 start{settings.Area.Center.x, settings.Area.Center.y + settings.Area.Bounds.y};
    const auto unit = Instantiate(entry.Prefab, start, entry.Prefab->Root().LocalRotation(), _container);
    const float routeTime =
        entry.MoveDurationOverriden() ? entry.CustomMoveDuration : settings.MovementDurationRange.Roll();
    const auto enemy = unit->Get<EnemyBase>();
    if (!enemy) return;
    // Listeners get the enemy before it has a route, and also when it has no MovableEnemy to take
    // one.
    OnEnemySpawnedSignal.Dispatch(enemy);
    if (const auto flyer = unit->Get<MovableEnemy>()) {
        const VeskLib::Path path = _pathBuilder->BuildPath(settings.PointsOnPathRange.Roll());
        _pathVisualizer->Show(path);
        flyer->Initialize(path.Points, routeTime, Ease::Linear);
    }
}

void ArenaSpawner::Describe(Fields<ArenaSpawner>& fields) {
    fields.Add("_activationDelay", &ArenaSpawner::_activationDelay);
    fields.Add("_container", &ArenaSpawner::_container);
    fields.Add("_updateStep", &ArenaSpawner::_updateStep);
}

ArenaSpawner::ArenaSpawner() = default;
ArenaSpawner::~ArenaSpawner() = default;

void ArenaSpawner::Activate() {
    const ArenaSettings& settings = Service<ArenaSettings>();
    _elementBuilder = std::make_unique<ElementBuilder>(
        _container, std::make_unique<VeskLib::SinPathBuilder>(settings.Area, settings.SpaceRangeForRoute),
        _pathVisualizer);
    _elementBuilder->OnEnemySpawnedSignal.AddListener(
        this, [this](Ref<EnemyBase> unit) { OnEnemySpawnedSignal.Dispatch(unit); });
    _progressGroup = settings.GetGroupForSuccesfulRuns(Service<ArenaProgress>().GetSuccessfulRunsCount());
    TryInitWave();
    _isActive = true;
    StartRoutine(UpdateProgress());
    StartRoutine(SpawnRoutined());
}

Routine ArenaSpawner::UpdateProgress() {
    while (_isActive) {
        co_await Seconds(_updateStep);
        _timePlayed += _updateStep;
        // With a 4 minute level and a step of 1 second, 60 steps give 60 / 240 = 0.25.
        _levelProgress = _timePlayed / Service<ArenaSettings>().LevelDurationInSeconds();
        TryInitWave();
    }
}

void ArenaSpawner::TryInitWave() {
    const SpawnGroup* group = _progressGroup.SpawnGroupByProgress(_levelProgress);
    // A spent wave of the same group is kept, so nothing more comes until the next share; a new
    // group drops the old wave's remaining units.
    if (!group || (_wave && _wave->IsOf(*group))) return;
    // The wave points into _progressGroup, so that group must stay in place while the wave lives.
    _wave = std::make_unique<Wave>(*group);
}

Routine ArenaSpawner::SpawnRoutined() {
    co_await Seconds(_activationDelay);
    while (_isActive) {
        Spawn();
        co_await Seconds(_wave ? _wave->SpawnInterval() : _updateStep);
    }
}

void ArenaSpawner::Spawn() {
    if (!_wave) return;
    if (const ArenaSpawnData* entry = _wave->Take()) _elementBuilder->Build(*entry, Service<ArenaSettings>());
}

void ArenaSpawner::Deactivate() {
    _isActive = false;
    Object().SetActive(false);
}

void ArenaSpawner::OnDestroy() {
    _isActive = false;
    // There is no builder if the object is destroyed before Activate has run.
    if (_elementBuilder) _elementBuilder->Dispose();
    OnEnemySpawnedSignal.RemoveAllListeners();
}

}  // namespace Korvane
