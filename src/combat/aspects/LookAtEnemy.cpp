/*
 * Supplies LookAt with the nearest living element in range, scanning the physics world only when
 * the cached target is gone or its time is up.
 */
#include "combat/aspects/LookAtEnemy.h"

#include "combat/health/PlayableElement.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Korvane {

void LookAtEnemy::Describe(Fields<LookAtEnemy>& fields) {
    fields.Include<LookAt>();
    fields.Add("HitMask", &LookAtEnemy::HitMask);
    fields.Add("ScanRadius", &LookAtEnemy::ScanRadius);
    fields.Add("TargetUpdateDelay", &LookAtEnemy::TargetUpdateDelay);
}

void LookAtEnemy::SetTarget(Ref<SceneObject> target) {
    _target = target;
    OnTargetChangedSignal.Dispatch(target);
}

void LookAtEnemy::RefreshTimer() {
    if (TargetUpdateDelay > 0) _nextScanTime = Time::Now() + TargetUpdateDelay;
}

Ref<SceneObject> LookAtEnemy::GetTarget() {
    // The deadline stays unset while TargetUpdateDelay is 0, so only a missing target causes a
    // scan. While nothing is found, every call scans again.
    if (!_target || (_nextScanTime && Time::Now() >= *_nextScanTime)) {
        SetTarget(FindNearest());
        RefreshTimer();
    }
    return _target;
}

Ref<SceneObject> LookAtEnemy::FindNearest() const {
    const Vec2 position = Object().Position();
    Ref<SceneObject> nearest;
    float least = 0;
    for (const auto& collider : Physics::OverlapCircle(position, ScanRadius, HitMask)) {
        SceneObject& candidate = collider->Object();
        const float squaredDistance = SquaredLength(candidate.Position() - position);
        // Squared distances give the same order without a root: after a candidate at (3, 4), with
        // 25, one at (0, 6), with 36, is skipped before its component is looked up.
        if (nearest && squaredDistance >= least) continue;
        if (const auto element = candidate.Get<PlayableElement>(); element && element->IsAlive()) {
            nearest = candidate;
            least = squaredDistance;
        }
    }
    return nearest;
}

}  // namespace Korvane
