#pragma once

#include "combat/guns/GunBase.h"
#include "combat/spawners/EnemySpawner.h"

namespace Korvane {

/// A hatch among an enemy's guns: each order to fire starts a wave of its spawner.
class GunSpawner : public GunBase {
public:
    static void Describe(Fields<GunSpawner>& fields) {
        fields.Include<GunBase>();
        fields.Add("Spawner", &GunSpawner::Spawner);
    }

    void Fire() override {
        // A spawner removes itself some time after its wave has gone.
        if (Spawner) Spawner->Initialize();
    }

    Ref<EnemySpawner> Spawner;
};

}  // namespace Korvane
