/*
 * Spawns the projectiles when a shot is being made, holds them as children of the gun, and
 * initializes them at launch. The held list runs parallel to `Projectiles`, so one index finds
 * both a projectile and its entry.
 */
#include "combat/beams/GunPrespawned.h"

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

void GunPrespawned::OnMakeShot() {
    GunBase::OnMakeShot();
    // A charge that was begun anew leaves its projectiles behind, and they would hang on the barrel for good.
    for (const auto& stale : std::exchange(PrespawnedProjectiles, {})) {
        if (stale) stale->Dispose();
    }
    for (const ProjectileData& entry : Projectiles) {
        const auto object = entry.Spawn(Object());
        object->SetParent(Object());
        object->SetRotation(AngleOf(entry.GetWorldDirection(Object(), false)) - 90);
        // Added even if null, to keep the indices in step.
        PrespawnedProjectiles.push_back(object->Get<ProjectileBase>());
    }
    if (!Projectiles.empty()) PlayShootSound();
}

void GunPrespawned::LaunchProjectiles() {
    const auto held = std::exchange(PrespawnedProjectiles, {});
    for (std::size_t i = 0; i < std::min(held.size(), Projectiles.size()); ++i) {
        if (!held[i]) continue;
        const ProjectileData& entry = Projectiles[i];
        const Vec2 direction = entry.GetWorldDirection(Object(), true);
        // Let go before it is launched, so that it no longer follows the gun. Those that were lost
        // while held are skipped above.
        held[i]->Object().SetParent(nullptr);
        held[i]->Initialize(entry.Damage, direction, direction * entry.Speed, entry.Speed);
    }
}

}  // namespace Korvane
