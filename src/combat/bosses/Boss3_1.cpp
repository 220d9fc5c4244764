/*
 * Starts the spawners once, at the first wound in the fight that leaves the boss's health at or
 * below the threshold.
 */
#include "combat/bosses/Boss3_1.h"

#include "combat/spawners/EnemySpawner.h"
#include "engine/content/Fields.h"

namespace Korvane {

void Boss3_1::Describe(Fields<Boss3_1>& fields) {
    fields.Include<BossBase>();
    fields.Add("SpawnActivationThreshold", &Boss3_1::SpawnActivationThreshold);
    fields.Add("Spawners", &Boss3_1::Spawners);
}

void Boss3_1::OnPartHealthChange(float value) {
    BossBase::OnPartHealthChange(value);
    // The base goes first because it recounts the health of the parts, and this test must see the
    // result.
    if (IsActive && HealthProgress() <= SpawnActivationThreshold && !_spawnActivatedReplaced) ActivateSpawn();
}

void Boss3_1::ActivateSpawn() {
    _spawnActivatedReplaced = true;
    for (const auto& spawner : Spawners) spawner->Initialize();
}

}  // namespace Korvane
