#include "combat/superweapons/DamageBoosterGun.h"

#include "combat/ship/Ship.h"
#include "engine/effects/EffectSettings.h"

namespace Korvane {

void DamageBoosterGun::Describe(Fields<DamageBoosterGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("_destroyOnFinish", &DamageBoosterGun::_destroyOnFinish);
    fields.Add("Duration", &DamageBoosterGun::Duration);
    fields.Add("DamageMultiplier", &DamageBoosterGun::DamageMultiplier);
    fields.Add("AtackDelayMultiplier", &DamageBoosterGun::AtackDelayMultiplier);
    fields.Add("Effect", &DamageBoosterGun::Effect);
}

void DamageBoosterGun::OnStart() {
    PlayerGun::OnStart();
    CallAfter(Duration, [this] { Finish(); });
    ScaleGuns(DamageMultiplier, AtackDelayMultiplier);
    if (Effect) StartRoutine(ShowEffect());
}

void DamageBoosterGun::ScaleGuns(float damage, float delay) const {
    for (const auto& gun : Owner->Guns) {
        if (!gun) continue;
        gun->ApplyDamageMultiplier(damage);
        // The running shot timer keeps its period. In the arena a system's ShootDelay is the cooldown summed over
        // every fitted item, which must never become its rhythm; the new delay counts once a gun makes its timers anew.
        gun->ShootDelay *= delay;
    }
}

Routine DamageBoosterGun::ShowEffect() {
    Effect->SetVisible(false);
    co_await NextFrame();
    Effect->SetVisible(true);
}

void DamageBoosterGun::Finish() {
    ScaleGuns(Share(1, DamageMultiplier), Share(1, AtackDelayMultiplier));
    if (Effect) Effect->SetVisible(false);
    if (_destroyOnFinish) Object().Parent()->Destroy();
}

}  // namespace Korvane
