/*
 * Watches the health of the boss on the same object. The first change that finds it at or below
 * the threshold shortens the delay and the charge of every listed gun that still exists, and ends
 * the watch.
 */
#include "combat/bosses/BossBoostASpeedAspect.h"

#include "combat/bosses/BossBase.h"
#include "combat/guns/Charger.h"
#include "combat/guns/GunBase.h"
#include "engine/content/Fields.h"

namespace Korvane {

void BossBoostASpeedAspect::Describe(Fields<BossBoostASpeedAspect>& fields) {
    fields.Add("ActivationHealthThreshold", &BossBoostASpeedAspect::ActivationHealthThreshold);
    fields.Add("AtackSpeedBoost", &BossBoostASpeedAspect::AtackSpeedBoost);
    fields.Add("Guns", &BossBoostASpeedAspect::Guns);
}

void BossBoostASpeedAspect::OnStart() {
    _boss = Object().Get<BossBase>();
    _boss->OnHealthChangeSignal.AddListener(this, &BossBoostASpeedAspect::OnBossHealthChanged);
}

void BossBoostASpeedAspect::OnBossHealthChanged(float) {
    if (_boss->HealthProgress() > ActivationHealthThreshold) return;
    for (const auto& gun : Guns) {
        if (!gun) continue;
        // A boost of 2 turns a delay of 1 into 0.5, so the boost must not be zero.
        gun->ShootDelay /= AtackSpeedBoost;
        if (const auto charger = gun->Charger()) charger->ChargeDuration /= AtackSpeedBoost;
        gun->Reset();
    }
    // Without this, each further change of health would divide the delays again.
    _boss->OnHealthChangeSignal.RemoveListeners(this);
}

}  // namespace Korvane
