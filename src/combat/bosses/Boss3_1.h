#pragma once

#include "combat/bosses/BossBase.h"

namespace Korvane {

class EnemySpawner;

/// A carrier, which opens its bays when it is hurt.
class Boss3_1 : public BossBase {
public:
    static void Describe(Fields<Boss3_1>& fields);

    float SpawnActivationThreshold = 0.5f;
    std::vector<Ref<EnemySpawner>> Spawners;

private:
    void OnPartHealthChange(float value) override;
    void ActivateSpawn();

    bool _spawnActivatedReplaced = false;
};

}  // namespace Korvane
