/*
 * Picks one unit near the aim point and passes it to the missiles through their spawn records.
 * FormProjectileData does the search before the projectiles exist, and InitializeProjectile hands
 * the stored target to the finished missile.
 */
#include "combat/superweapons/MouseOverGun.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/projectiles/Missile.h"
#include "core/settings/UserSettings.h"
#include "flow/level/GameController.h"

namespace Korvane {

void MouseOverGun::Describe(Fields<MouseOverGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("ScanRange", &MouseOverGun::ScanRange);
    fields.Add("GamepadScanRange", &MouseOverGun::GamepadScanRange);
}

std::vector<PlayerGun::ProjectileSpawnData> MouseOverGun::FormProjectileData(int projectileIdx) {
    auto records = PlayerGun::FormProjectileData(projectileIdx);
    // The range follows the input device in use at the time of the shot, so changing device takes
    // effect on the next one.
    const float range = UserSettings::Instance().InputProfile.UseGamePad() ? GamepadScanRange : ScanRange;
    // When no unit is in range, the records keep the Target that the base gun gave them.
    if (const auto unit = GameController::Instance()->GetNearestUnit(GetAimWorldPos(), range)) {
        for (ProjectileSpawnData& record : records) record.Target = unit->Object();
    }
    return records;
}

void MouseOverGun::InitializeProjectile(ProjectileBase& projectile, const ProjectileData& projectileData,
                                        const ProjectileSpawnData& spawnData) {
    PlayerGun::InitializeProjectile(projectile, projectileData, spawnData);
    // Needs an InitialMissile on the projectile's object. SetTarget comes after the base set-up
    // and is called whether or not a unit was found.
    projectile.Object().Get<InitialMissile>()->SetTarget(spawnData.Target);
}

}  // namespace Korvane
