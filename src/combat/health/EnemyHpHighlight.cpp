/*
 * Looks up the collider under the cursor, once at the start and then on a timer, and asks the
 * element found there to show its health. With the defaults a probe comes every 0.1 seconds and a
 * bar lasts 3, so it stays up while the cursor rests on its unit.
 */
#include "combat/health/EnemyHpHighlight.h"

#include "combat/health/PlayableElement.h"
#include "combat/ship/IngameCursor.h"
#include "core/timers/TimerManager.h"
#include "core/utils/Utils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Korvane {

void EnemyHpHighlight::Describe(Fields<EnemyHpHighlight>& fields) {
    fields.Add("LayerMask", &EnemyHpHighlight::LayerMask);
    fields.Add("UpdateDuration", &EnemyHpHighlight::UpdateDuration);
}

void EnemyHpHighlight::OnStart() {
    // Outside a game scene the component switches itself off and no timer is made.
    if (!Utils::IsGameScene()) return SetEnabled(false);
    Probe();
    TimerManager::CreateAndStart({this, &EnemyHpHighlight::Probe}, UpdateDuration, false, true);
}

void EnemyHpHighlight::Probe() {
    if (!Utils::IsPlaying() || !Camera::Main()) return;
    const auto collider = Physics::OverlapPoint(Object().Get<IngameCursor>()->GetWorldPosition(), LayerMask);
    if (!collider) return;
    // The mask may let through colliders whose object has no `PlayableElement`; these are passed
    // over.
    if (const auto element = collider->Object().Get<PlayableElement>()) element->ShowHealth();
}

}  // namespace Korvane
