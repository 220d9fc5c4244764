/*
 * Flies along the object's own Up axis, so that turning the object is enough to steer it.
 * InitialMissile hands its launch target to the LookAtEnemy on the same object, which it requires.
 */
#include "combat/projectiles/Missile.h"

#include "combat/aspects/LookAtEnemy.h"

namespace Korvane {

void Missile::Describe(Fields<Missile>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("ActiveDuration", &Missile::ActiveDuration);
}

void Missile::OnCreate() {
    ProjectileBase::OnCreate();
    // Disabling the component stops its OnFrame, and so the flight, without removing the object.
    if (ActiveDuration > 0) CallAfter(ActiveDuration, [this] { SetEnabled(false); });
}

void Missile::OnFrame() { Object().Translate(Object().Up() * (Speed() * Time::Delta())); }

void InitialMissile::SetTarget(Ref<SceneObject> target) {
    const auto looker = Object().Get<LookAtEnemy>();
    if (target) {
        looker->SetTarget(target);
    } else {
        looker->Deactivate();
    }
}

}  // namespace Korvane
