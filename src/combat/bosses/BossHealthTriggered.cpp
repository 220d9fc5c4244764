/*
 * Calls EnemyBase::Fire once health drops below the threshold in the fight, since Fire is empty
 * here.
 */
#include "combat/bosses/BossHealthTriggered.h"

#include "engine/content/Fields.h"

namespace Korvane {

void BossHealthTriggered::Describe(Fields<BossHealthTriggered>& fields) {
    fields.Include<BossBase>();
    fields.Add("GunActivationHealth", &BossHealthTriggered::GunActivationHealth);
}

void BossHealthTriggered::OnPartHealthChange(float value) {
    BossBase::OnPartHealthChange(value);
    if (HealthProgress() < GunActivationHealth && !_gunsActivated && IsActive) ActivateGuns();
}

void BossHealthTriggered::ActivateGuns() {
    // An override must call this version, or every later wound would activate the guns again.
    _gunsActivated = true;
    EnemyBase::Fire();
}

}  // namespace Korvane
