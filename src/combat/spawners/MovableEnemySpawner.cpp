/*
 * Gives the base spawner's units a path to follow. On waking, the marker objects are turned into
 * points in the spawner's space and destroyed; then the base wave runs, and Spawn places a unit at
 * the first point and hands it the whole path.
 */
#include "combat/spawners/MovableEnemySpawner.h"

#include "combat/enemies/MovableEnemy.h"
#include "engine/render/Camera.h"

namespace Korvane {

namespace {

/// A path that ends fewer pixels than this above the screen's bottom edge is carried on by `ExitRun` units.
constexpr float BottomMargin = 100;
constexpr float ExitRun = 5;

}  // namespace

void MovableEnemySpawner::Describe(Fields<MovableEnemySpawner>& fields) {
    fields.Include<EnemySpawner>();
    fields.Add("MoveDuration", &MovableEnemySpawner::MoveDuration);
    fields.Add("EaseType", &MovableEnemySpawner::EaseType);
    fields.Add("PathPoints", &MovableEnemySpawner::PathPoints);
}

void MovableEnemySpawner::Initialize() {
    // A later call finds PathPoints empty and reuses the Path captured the first time. A single
    // marker captures nothing, so Path stays empty and the spawner is disabled.
    if (PathPoints.size() >= 2) CapturePath();
    if (Path.empty()) {
        Log::Error("MovableEnemySpawner {} needs at least two path points", Object().Path());
        SetEnabled(false);
        return;
    }
    EnemySpawner::Initialize();
}

void MovableEnemySpawner::CapturePath() {
    Path.clear();
    for (const auto& marker : std::exchange(PathPoints, {})) {
        Path.push_back(marker->LocalPosition());
        marker->Destroy();
    }
    // A spawner that stays with its parent keeps its path as authored.
    if (DetachFromParent) CarryPathOffScreen();
}

void MovableEnemySpawner::CarryPathOffScreen() {
    // The end is tested in screen pixels but lowered in the spawner's space: an end at height 60
    // is moved, one at 100 is left alone.
    if (Camera::Main()->WorldToScreen(Object().TransformPoint(Path.back())).y >= BottomMargin) return;
    Path.back().y -= ExitRun;
    Path[Path.size() - 2] = Path.back();
}

void MovableEnemySpawner::Spawn() {
    const auto unit = MakeUnit(Object().TransformPoint(Path.front()));
    // Unlike the base Spawn, this does not consult UnitParentFree: the path is in the spawner's
    // space.
    unit->SetParent(Object());
    const auto enemy = unit->Get<MovableEnemy>();
    if (!enemy) {
        Log::Error("MovableEnemySpawner {0}({1}) failed to spawn. No MovableEnemy found on unit prefab ({2})",
                   Object().Name(), Object().Id(), unit->Name());
        return;
    }
    enemy->Initialize(Path, MoveDuration, EaseType);
    // Sent last, so listeners get a unit that already has its path.
    OnUnitSpawnSignal.Dispatch(unit);
}

void MovableEnemySpawner::OnSpawnFinished() { CheckLifeTimeEvery(1); }

}  // namespace Korvane
