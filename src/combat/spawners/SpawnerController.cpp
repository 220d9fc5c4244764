/*
 * Wakes a list of spawners at set times. OnStart switches their objects off and gives each entry a
 * timer; when it runs out, the spawner is switched on and its wave begun.
 */
#include "combat/spawners/SpawnerController.h"

#include "combat/spawners/EnemySpawner.h"
#include "core/timers/TimerManager.h"

namespace Korvane {

void SpawnerData::Describe(Fields<SpawnerData>& fields) {
    fields.Add("SpawnTime", &SpawnerData::SpawnTime);
    fields.Add("Spawner", &SpawnerData::Spawner);
}

void SpawnerData::SetTimeScale(float timeScale) const {
    // The timer is null until OnStart has run, so an earlier call changes nothing.
    if (Timer) Timer->TimeScale = timeScale;
}

void SpawnerData::Dispose() const {
    if (Timer) Timer->Dispose();
}

void SpawnerController::Describe(Fields<SpawnerController>& fields) {
    fields.Add("Spawners", &SpawnerController::Spawners);
}

void SpawnerController::OnStart() {
    for (SpawnerData& entry : Spawners) {
        // Captures the spawner itself, not the entry, so the callback does not depend on the
        // list's storage.
        const auto wake = [spawner = entry.Spawner] {
            spawner->Object().SetActive(true);
            spawner->Initialize();
        };
        entry.Spawner->Object().SetActive(false);
        entry.Timer = TimerManager::CreateAndStart({this, wake}, entry.SpawnTime);
    }
}

void SpawnerController::SetTimeScale(float timeScale) {
    for (const SpawnerData& entry : Spawners) entry.SetTimeScale(timeScale);
}

void SpawnerController::OnDestroy() {
    // Drops the pending timers, whose callbacks are bound to this controller.
    for (const SpawnerData& entry : Spawners) entry.Dispose();
}

}  // namespace Korvane
