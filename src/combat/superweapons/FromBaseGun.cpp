/*
 * Moves the base gun's projectiles to a line in the world and can cap how many live at once.
 * FormProjectileData rewrites the spawn records, and SpawnProjectile trims them to the free room
 * before the base gun makes them.
 */
#include "combat/superweapons/FromBaseGun.h"

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

void FromBaseGun::Describe(Fields<FromBaseGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("SpawnLine", &FromBaseGun::SpawnLine);
    fields.Add("MaximumActiveProjectiles", &FromBaseGun::MaximumActiveProjectiles);
}

std::vector<PlayerGun::ProjectileSpawnData> FromBaseGun::FormProjectileData(int projectileIdx) {
    auto records = PlayerGun::FormProjectileData(projectileIdx);
    const float spread = Projectiles.at(projectileIdx).SpawnSpread;
    for (ProjectileSpawnData& record : records) {
        // A SpawnLine of {8, -6} gives an x between -8 and 8 at height -6; a spread of 0.5 then
        // shifts the point by up to 0.5 in any direction.
        record.WorldPosition = {Random::Range(-SpawnLine.x, SpawnLine.x), SpawnLine.y};
        if (spread > 0) record.WorldPosition += Random::InsideUnitCircle() * spread;
        record.WorldDirection = {0, 1};
    }
    return records;
}

std::vector<Ref<ProjectileBase>> FromBaseGun::SpawnProjectile(std::vector<ProjectileSpawnData> data) {
    OnSpawnProjectilesSignal.Dispatch();
    // Without a cap, ActiveProjectiles is not kept up.
    if (!ActiveProjectilesLimited()) return PlayerGun::SpawnProjectile(std::move(data));

    // Not by health, of which a projectile has none until it starts.
    std::erase_if(ActiveProjectiles, [](const auto& projectile) { return !projectile || projectile->IsKilled; });
    // Signed, so a list longer than the cap gives a negative room and not a huge one.
    const auto room = MaximumActiveProjectiles - std::ssize(ActiveProjectiles);
    if (room <= 0) return {};
    // With a cap of 5 and 3 still alive, 4 records are cut to 2; min keeps resize from adding
    // blank ones.
    data.resize(std::min(std::ssize(data), room));
    auto made = PlayerGun::SpawnProjectile(std::move(data));
    ActiveProjectiles.insert(ActiveProjectiles.end(), made.begin(), made.end());
    return made;
}

}  // namespace Korvane
