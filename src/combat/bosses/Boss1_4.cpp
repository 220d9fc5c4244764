/*
 * Adds two single steps to the base's handling of falling health: one calls the spawner, the other
 * silences the listed guns. Each has a flag, so that later wounds do not repeat it.
 */
#include "combat/bosses/Boss1_4.h"

#include "combat/guns/GunBase.h"
#include "combat/spawners/EnemySpawner.h"
#include "engine/content/Fields.h"

namespace Korvane {

void Boss1_4::Describe(Fields<Boss1_4>& fields) {
    fields.Include<BossHealthTriggered>();
    fields.Add("SpawnActivationThreshold", &Boss1_4::SpawnActivationThreshold);
    fields.Add("Spawner", &Boss1_4::Spawner);
    fields.Add("DeactivateGuns", &Boss1_4::DeactivateGuns);
}

void Boss1_4::OnPartHealthChange(float value) {
    BossHealthTriggered::OnPartHealthChange(value);
    if (!IsActive) return;
    // One change of health takes one step at most. With the default 0.35 and 0.5, a drop from 0.6
    // to 0.3 holds the guns, and the next change starts the spawner.
    if (HealthProgress() <= GunActivationHealth && !_gunsDeactivated) {
        Deactivate();
    } else if (HealthProgress() <= SpawnActivationThreshold && !_spawnActivatedReplaced) {
        ActivateSpawn();
    }
}

void Boss1_4::Deactivate() {
    _gunsDeactivated = true;
    CommandGuns(DeactivateGuns, &GunBase::HoldFire);
}

void Boss1_4::ActivateSpawn() {
    _spawnActivatedReplaced = true;
    Spawner->Initialize();
}

}  // namespace Korvane
