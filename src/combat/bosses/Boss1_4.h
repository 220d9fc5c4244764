#pragma once

#include "combat/bosses/BossHealthTriggered.h"

namespace Korvane {

class EnemySpawner;

/// Calls for help when it is hurt, and when it is badly hurt trades some of its guns for its own.
class Boss1_4 : public BossHealthTriggered {
public:
    static void Describe(Fields<Boss1_4>& fields);

    float SpawnActivationThreshold = 0.5f;
    Ref<EnemySpawner> Spawner;
    std::vector<Ref<GunBase>> DeactivateGuns;

private:
    void OnPartHealthChange(float value) override;
    void Deactivate();
    void ActivateSpawn();

    bool _gunsDeactivated = false;
    bool _spawnActivatedReplaced = false;
};

}  // namespace Korvane
