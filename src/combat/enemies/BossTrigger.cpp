/*
 * Stops the level's scrolling when the spawner trigger enters, then polls the targets each frame.
 * When none is alive it disarms itself and either sends the station or brings the scrolling back.
 * IsActive carries the state between the two callbacks.
 */
#include "combat/enemies/BossTrigger.h"

#include "combat/enemies/EnemyBase.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "flow/level/GameController.h"
#include "flow/level/SceneController.h"

namespace Korvane {

namespace {

constexpr float ScrollRampTime = 2;

}  // namespace

void BossTrigger::Describe(Fields<BossTrigger>& fields) {
    fields.Add("Targets", &BossTrigger::Targets);
    fields.Add("IsGameEnd", &BossTrigger::IsGameEnd);
    fields.Add("IsActive", &BossTrigger::IsActive);
}

void BossTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(Tags::SpawnersActivationTrigger)) return;
    IsActive = true;
    GameController::Instance()->SetScrollTimeScale(0, ScrollRampTime);
}

void BossTrigger::OnFrame() {
    // An empty reference counts as dead, and an empty list as beaten, so the halt then ends at the
    // next check.
    if (!IsActive || std::ranges::any_of(Targets, [](const auto& target) { return target && target->IsAlive(); }))
        return;

    IsActive = false;
    if (IsGameEnd) {
        SceneController::Instance()->SendStation();
    } else {
        GameController::Instance()->SetScrollTimeScale(1, ScrollRampTime);
    }
}

}  // namespace Korvane
