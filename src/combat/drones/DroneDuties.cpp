/*
 * Gives assist drones their duties. Shooting and looking around both follow the target signal of
 * LookAtEnemy, so that one begins where the other ends; repairing instead waits until the follow
 * aspect is in range. Companions are looked up in OnStart, and a missing one leaves its duty idle,
 * except that a drone without LookAtEnemy looks around all the time.
 */
#include "combat/drones/DroneDuties.h"

#include "combat/aspects/FollowPlayer.h"
#include "combat/aspects/LookAtEnemy.h"
#include "combat/drones/DroneFlight.h"
#include "combat/ship/Ship.h"
#include "engine/render/ParticleSystem.h"
#include "flow/level/GameController.h"

namespace Korvane {

void ShooterDroneAspect::OnStart() {
    Gun = Object().Get<Korvane::Gun>();
    Looker = Object().Get<LookAtEnemy>();
    // Listens only if both are there, which is why OnTargetChanged can use Gun without a test.
    if (Gun && Looker) Looker->OnTargetChangedSignal.AddListener(this, &ShooterDroneAspect::OnTargetChanged);
}

void ShooterDroneAspect::OnTargetChanged(Ref<SceneObject> target) { target ? Gun->Fire() : Gun->HoldFire(); }

void ShooterDroneAspect::Deactivate() {
    // Has to stop listening as well, or the next target would make the gun fire again.
    if (Looker) Looker->OnTargetChangedSignal.RemoveListeners(this);
    if (Gun) Gun->HoldFire();
}

void RandomLookerDroneAspect::Describe(Fields<RandomLookerDroneAspect>& fields) {
    fields.Add("ResetDelay", &RandomLookerDroneAspect::ResetDelay);
    fields.Add("RotateSpeed", &RandomLookerDroneAspect::RotateSpeed);
}

void RandomLookerDroneAspect::OnStart() {
    const auto looker = Object().Get<LookAtEnemy>();
    if (looker) looker->OnTargetChangedSignal.AddListener(this, &RandomLookerDroneAspect::OnTargetChanged);
    // Takes in the target that is there already. Without a looker the null target starts the
    // looking around, and nothing ends it later.
    OnTargetChanged(looker ? looker->Target() : nullptr);
}

void RandomLookerDroneAspect::OnTargetChanged(Ref<SceneObject> target) {
    // Goes on only when the drone gains its first target or loses its last: a change from one
    // target to another finds _isActive false and leaves it so.
    if (std::exchange(_isActive, !target) == !target) return;
    StopAllRoutines();
    if (_isActive) StartRoutine(LookAround());
}

Routine RandomLookerDroneAspect::LookAround() {
    while (true) {
        _lookDirecion = Random::InsideUnitCircle();
        co_await Seconds(ResetDelay);
    }
}

void RandomLookerDroneAspect::OnPhysicsStep() {
    if (_isActive) TurnTowards(_lookDirecion, RotateSpeed);
}

void RepairDroneAspect::Describe(Fields<RepairDroneAspect>& fields) {
    fields.Add("RepairDuration", &RepairDroneAspect::RepairDuration);
    fields.Add("Particles", &RepairDroneAspect::Particles);
}

void RepairDroneAspect::OnStart() { _followPlayer = Object().Get<AcceleratedFollowPlayer>(); }

void RepairDroneAspect::OnFrame() {
    if (_activated || !_followPlayer || !_followPlayer->InTargetRange) return;
    // Set before the routine, which lasts for seconds while OnFrame keeps running and would start
    // it again.
    _activated = true;
    StartRoutine(Repair());
}

Routine RepairDroneAspect::Repair() {
    for (const auto& particles : Particles) particles->Play();
    for (const auto& ship : GameController::Instance()->GetShips()) {
        if (ship) ship->Repair(RepairDuration);
    }
    // Waits as long as the repair takes, so the drone leaves when it is done, unless that aspect
    // draws a random delay of its own.
    if (const auto way = Object().Get<BackToBaseDroneAspect>()) way->Activate(RepairDuration);
    co_await Seconds(RepairDuration);
    for (const auto& particles : Particles) particles->Stop();
}

}  // namespace Korvane
