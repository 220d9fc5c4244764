/*
 * Slows the game's time when it fires and brings it back when a timer ends. `_isActive` spans the
 * time between, and blocks both Fire and SpawnProjectile so that a second shot cannot overlap the
 * first.
 */
#include "combat/superweapons/ExhaustGun.h"

#include "combat/fields/TimeEffect.h"
#include "core/timers/TimerManager.h"
#include "flow/level/GameController.h"

namespace Korvane {

void ExhaustGun::Describe(Fields<ExhaustGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("Duration", &ExhaustGun::Duration);
    fields.Add("TimeScaleReduction", &ExhaustGun::TimeScaleReduction);
    fields.Add("SlowdownDuration", &ExhaustGun::SlowdownDuration);
}

void ExhaustGun::Fire() {
    if (!_isActive) PlayerGun::Fire();
}

std::vector<Ref<ProjectileBase>> ExhaustGun::SpawnProjectile(std::vector<ProjectileSpawnData> data) {
    if (_isActive) return {};
    auto made = PlayerGun::SpawnProjectile(std::move(data));
    SetActvive(true);
    GameController::Instance()->SetGameTimeScale(TimeScaleReduction, SlowdownDuration);
    TimerManager::CreateAndStart({this, &ExhaustGun::Finish}, Duration);
    // Relies on the base gun having made at least one projectile, the first of them a TimeEffect.
    made.at(0).As<TimeEffect>()->Initialize(Duration);
    return made;
}

void ExhaustGun::Finish() {
    // With the default values, time slows towards 0.5 over 2 seconds, and after the timer's 3
    // seconds starts a 2 second return to 1. The gun can fire again as that return begins.
    GameController::Instance()->SetGameTimeScale(1, SlowdownDuration);
    SetActvive(false);
}

}  // namespace Korvane
