#pragma once

#include <vector>

#include "combat/superweapons/SeriesGun.h"

namespace Korvane {

/// Calls its projectiles from the Station: they rise from a line below the battlefield.
class FromBaseGun : public PlayerGun {
public:
    static void Describe(Fields<FromBaseGun>& fields);

    bool ActiveProjectilesLimited() const { return MaximumActiveProjectiles > 0; }

    /// Half the line's width, and its height in the world.
    Vec2 SpawnLine{0, 0};
    /// 0 for any number.
    int MaximumActiveProjectiles = 0;
    /// Sent even when the cap lets nothing through.
    Signal<> OnSpawnProjectilesSignal;
    std::vector<Ref<ProjectileBase>> ActiveProjectiles;

protected:
    std::vector<ProjectileSpawnData> FormProjectileData(int projectileIdx) override;
    std::vector<Ref<ProjectileBase>> SpawnProjectile(std::vector<ProjectileSpawnData> data) override;
};

class BarrageFromBaseGun : public SeriesGun<FromBaseGun> {};

}  // namespace Korvane
