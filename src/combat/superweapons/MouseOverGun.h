#pragma once

#include "combat/guns/PlayerGun.h"

namespace Korvane {

/// Sends its missiles after the enemy nearest to the cursor.
class MouseOverGun : public PlayerGun {
public:
    static void Describe(Fields<MouseOverGun>& fields);

    float ScanRange = 1;
    float GamepadScanRange = 10;

private:
    std::vector<ProjectileSpawnData> FormProjectileData(int projectileIdx) override;
    void InitializeProjectile(ProjectileBase& projectile, const ProjectileData& projectileData,
                              const ProjectileSpawnData& spawnData) override;
};

}  // namespace Korvane
