/*
 * Wakes a placed unit's aspects while it is in the activation trigger and puts them to sleep when
 * it leaves, both through the virtual SetActive, which subclasses extend. OnStart moves the
 * DetachOnDestroy parts out of the unit and hides them. Kill activates them.
 */
#include "combat/enemies/BackgroundEnemy.h"

#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"

namespace Korvane {

void BackgroundEnemy::Describe(Fields<BackgroundEnemy>& fields) {
    fields.Include<EnemyBase>();
    fields.Add("DisabledByDefault", &BackgroundEnemy::DisabledByDefault);
    fields.Add("DetachOnDestroy", &BackgroundEnemy::DetachOnDestroy);
}

void BackgroundEnemy::OnStart() {
    EnemyBase::OnStart();
    if (DisabledByDefault) SetAspectsActive(false);
    for (const auto& part : DetachOnDestroy) {
        if (!part) continue;
        // As a sibling of the unit, the part is not destroyed along with the unit's object.
        part->Object().SetParent(Object().Parent());
        part->Object().SetActive(false);
    }
}

void BackgroundEnemy::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::EnemyActivationTrigger)) SetActive(true);
}

void BackgroundEnemy::OnTriggerExit(Collider& other) {
    if (other.Object().HasTag(Tags::EnemyActivationTrigger)) SetActive(false);
}

void BackgroundEnemy::SetActive(bool isActive) { SetAspectsActive(isActive); }

void BackgroundEnemy::Kill() {
    // Tested before the parts are activated, since the same test in EnemyBase::Kill comes too late
    // for them.
    if (IsKilled) return;
    SpawnDetachments();
    EnemyBase::Kill();
}

void BackgroundEnemy::SpawnDetachments() {
    for (const auto& part : DetachOnDestroy) {
        if (part) part->Activate();
    }
}

}  // namespace Korvane
