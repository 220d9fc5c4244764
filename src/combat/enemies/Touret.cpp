/*
 * Ties a turret's fire to its waking and sleeping, on top of what BackgroundEnemy does with the
 * aspects.
 */
#include "combat/enemies/Touret.h"

#include "combat/aspects/LookAt.h"

namespace Korvane {

void Touret::Describe(Fields<Touret>& fields) {
    fields.Include<BackgroundEnemy>();
    fields.Add("isBossTurret", &Touret::_isBossTurret);
}

void Touret::OnStart() {
    BackgroundEnemy::OnStart();
    // A turret without this aspect is not turned here.
    if (const auto looker = Object().Get<LookAtPlayer>()) looker->LookAtPoint({0, 0});
}

void Touret::SetActive(bool isActive) {
    BackgroundEnemy::SetActive(isActive);
    if (isActive) {
        Fire();
    } else {
        HoldFire();
    }
}

}  // namespace Korvane
