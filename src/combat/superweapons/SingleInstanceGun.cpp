/*
 * A shot marks the gun active, SpawnProjectile gathers what is spawned, and Release kills it all,
 * called by a timer or by HoldFire as ActiveByTimer decides.
 */
#include "combat/superweapons/SingleInstanceGun.h"

#include "combat/projectiles/ProjectileBase.h"
#include "core/timers/TimerManager.h"

namespace Korvane {

void SingleInstanceGun::Describe(Fields<SingleInstanceGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("ActiveByTimer", &SingleInstanceGun::ActiveByTimer);
}

void SingleInstanceGun::Fire() {
    // While a shot is active, another call ends here, ahead of the cooldown check, so it sends no
    // not-ready signal.
    if (IsActive || !CanFire()) return;
    if (IsCooldown()) return OnCooldownNotReadySignal.Dispatch();
    ShootTimer->Restart();
    IsActive = true;
    OnMakeShot();
    if (ActiveByTimer) TimerManager::CreateAndStart({this, &SingleInstanceGun::Release}, ShootDuration);
}

void SingleInstanceGun::HoldFire() {
    if (!ActiveByTimer) Release();
}

void SingleInstanceGun::Release() {
    PlayerGun::HoldFire();
    // The exchange empties the list before the first Kill, so a later release starts from an empty
    // list.
    for (const auto& projectile : std::exchange(_projectiles, {})) {
        if (projectile) projectile->Kill();
    }
}

std::vector<Ref<ProjectileBase>> SingleInstanceGun::SpawnProjectile(std::vector<ProjectileSpawnData> data) {
    auto made = PlayerGun::SpawnProjectile(std::move(data));
    _projectiles.insert(_projectiles.end(), made.begin(), made.end());
    return made;
}

}  // namespace Korvane
