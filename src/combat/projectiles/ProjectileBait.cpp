/*
 * A shot that offers itself as a target when it starts, and goes away at the destruction border or
 * some time after it has left the screen.
 */
#include "combat/projectiles/ProjectileBait.h"

#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "flow/level/GameController.h"

namespace Korvane {

void ProjectileBait::Describe(Fields<ProjectileBait>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("InvisibleDispiseDelay", &ProjectileBait::InvisibleDispiseDelay);
}

void ProjectileBait::OnStart() {
    ProjectileBase::OnStart();
    GameController::Instance()->RegisterTarget(Object());
}

void ProjectileBait::OnTriggerEnter(Collider& other) {
    // The base handler is not called, so contacts neither deal damage nor kill the bait.
    if (other.Object().HasTag(Tags::DestructionBorder)) Dispose();
}

void ProjectileBait::OnBecameInvisible() {
    _hasLeftScreen = true;
    CallAfter(InvisibleDispiseDelay, [this] { Dispose(); });
}

void ProjectileBait::OnDestroy() {
    // The base leaves particle trails behind; a bait that never left the screen skips that.
    if (_hasLeftScreen) ProjectileBase::OnDestroy();
}

}  // namespace Korvane
