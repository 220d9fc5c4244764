#pragma once

#include <vector>

#include "combat/guns/PlayerGun.h"

namespace Korvane {

/// Keeps one beam alive from `Fire` until it is released. `ShootDelay` is its cooldown, counted from the shot.
class SingleInstanceGun : public PlayerGun {
public:
    static void Describe(Fields<SingleInstanceGun>& fields);

    void Fire() override;
    void HoldFire() override;

    /// The beam is released after `ShootDuration` seconds, not by `HoldFire`.
    bool ActiveByTimer = false;

private:
    void OnShootTimer() override { ShootTimer->Stop(); }
    /// There are no cartridges to pause between.
    void OnActiveFinished() override {}
    std::vector<Ref<ProjectileBase>> SpawnProjectile(std::vector<ProjectileSpawnData> data) override;

    void Release();

    std::vector<Ref<ProjectileBase>> _projectiles;
};

}  // namespace Korvane
