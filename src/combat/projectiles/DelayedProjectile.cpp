/*
 * Holds contacts back from ProjectileBase until the activation delay has passed since the start;
 * movement is not held back.
 */
#include "combat/projectiles/DelayedProjectile.h"

namespace Korvane {

void DelayedProjectile::Describe(Fields<DelayedProjectile>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("ActivationDelay", &DelayedProjectile::ActivationDelay);
    fields.Add("IsActive", &DelayedProjectile::IsActive);
}

void DelayedProjectile::OnStart() {
    ProjectileBase::OnStart();
    CallAfter(ActivationDelay, [this] { IsActive = true; });
}

void DelayedProjectile::OnTriggerEnter(Collider& other) {
    // A contact that comes too early is dropped, not kept for later.
    if (IsActive) ProjectileBase::OnTriggerEnter(other);
}

}  // namespace Korvane
