/*
 * Waits ActivationDelay seconds from its start, then calls Fire once, which leaves the gun active
 * until something holds its fire.
 */
#include "combat/guns/DelayedGunActivator.h"

#include "combat/guns/GunBase.h"
#include "core/timers/TimerManager.h"

namespace Korvane {

void DelayedGunActivator::Describe(Fields<DelayedGunActivator>& fields) {
    fields.Add("ActivationDelay", &DelayedGunActivator::ActivationDelay);
    fields.Add("TargerGun", &DelayedGunActivator::TargerGun);
}

void DelayedGunActivator::OnStart() {
    TimerManager::CreateAndStart({this, &DelayedGunActivator::Activate}, ActivationDelay);
}

void DelayedGunActivator::Activate() {
    // Looked up when the delay ends, and only if no gun was assigned.
    if (!TargerGun) TargerGun = Object().Get<GunBase>();
    TargerGun->Fire();
}

}  // namespace Korvane
