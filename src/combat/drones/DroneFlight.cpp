/*
 * Takes an assist drone from its choice of a ship to its departure. All followers share one count
 * of drones per ship, which OnStart raises and OnDestroy lowers; the two have to stay paired, or
 * later drones spread unevenly. On departure the other aspects of the object are switched off
 * before the drone gets its downward velocity, while the animators keep reading their level from
 * the body's velocity.
 */
#include "combat/drones/DroneFlight.h"

#include <algorithm>

#include "combat/aspects/FollowPlayer.h"
#include "combat/aspects/LookAt.h"
#include "combat/drones/DroneDuties.h"
#include "combat/movers/RandomMover.h"
#include "combat/ship/Ship.h"
#include "engine/physics/Body.h"
#include "engine/tween/Animator.h"
#include "flow/level/GameController.h"

namespace Korvane {

namespace {

// Kept outside the single drone, so that each new follower sees how the earlier ones chose.
struct Escorts {
    std::map<std::uint64_t, int> ByShip;
};

}  // namespace

void FollowerDroneAspect::Describe(Fields<FollowerDroneAspect>& fields) {
    fields.Add("AccCheckInterval", &FollowerDroneAspect::AccCheckInterval);
    fields.Add("AccUpdateThreshold", &FollowerDroneAspect::AccUpdateThreshold);
}

std::map<std::uint64_t, int>& FollowerDroneAspect::TargetedShips() { return State<Escorts>().ByShip; }

void FollowerDroneAspect::OnStart() {
    auto ships = GameController::Instance()->GetShips();
    // Empty refs have to go first, as the search below reads the id of each ship's object.
    std::erase(ships, nullptr);
    if (ships.empty()) return Log::Error("Ship not found for Assist Drone");

    // A ship not yet in the map enters it with 0, and the first of equals wins: counts of 1, 0 and
    // 0 pick the second ship.
    const auto ship =
        std::ranges::min(ships, {}, [](const auto& each) { return TargetedShips()[each->Object().Id()]; });
    // The id is enough to lower the count later, even if the ship is gone by then.
    _targetShip = ship->Object().Id();
    ++TargetedShips()[*_targetShip];

    Follower = Object().Get<AcceleratedFollowPlayer>();
    // The drone is counted by now, so it takes up a place with its ship even if it cannot follow.
    if (!Follower) return;
    Follower->SetTarget(ship->Object());
    // Saved before ResetOffset overwrites it, because its length is the distance kept on every
    // side.
    _initialOffset = Follower->Offset;
    ResetOffset();
    StartRoutine(ChangeSides());
}

Routine FollowerDroneAspect::ChangeSides() {
    while (true) {
        if (Follower->AccelerationProgress <= AccUpdateThreshold) ResetOffset();
        co_await Seconds(AccCheckInterval);
    }
}

void FollowerDroneAspect::ResetOffset() {
    // Only the direction is random: an initial offset of (3, 4) keeps the drone at a distance of
    // 5.
    Follower->Offset = Normalized(Random::InsideUnitCircle()) * Length(_initialOffset);
}

void FollowerDroneAspect::OnDestroy() {
    // Empty if OnStart found no ship, in which case nothing was counted.
    if (_targetShip) --TargetedShips()[*_targetShip];
}

void BackToBaseDroneAspect::Describe(Fields<BackToBaseDroneAspect>& fields) {
    fields.Add("AutoActivation", &BackToBaseDroneAspect::AutoActivation);
    fields.Add("Delay", &BackToBaseDroneAspect::Delay);
    fields.Add("RandomDelayRange", &BackToBaseDroneAspect::RandomDelayRange);
    fields.Add("UseRandomDelay", &BackToBaseDroneAspect::UseRandomDelay);
    fields.Add("MoveSpeed", &BackToBaseDroneAspect::MoveSpeed);
    fields.Add("RotateSpeed", &BackToBaseDroneAspect::RotateSpeed);
}

void BackToBaseDroneAspect::OnStart() {
    _initialY = Object().Position().y;
    if (AutoActivation) Activate(Delay);
}

void BackToBaseDroneAspect::Activate(float delay) {
    // The random range overrides the delay of any caller, including the repair time passed by
    // RepairDroneAspect.
    Delay = UseRandomDelay ? Random::Range(RandomDelayRange.x, RandomDelayRange.y) : delay;
    CallAfter(Delay, [this] { Leave(); });
}

void BackToBaseDroneAspect::Leave() {
    // Whatever steers the drone has to be off before the velocity is set below, or it could pull
    // the drone off its way down. Each aspect is optional.
    if (const auto follower = Object().Get<FollowPlayer>()) follower->SetEnabled(false);
    if (const auto looker = Object().Get<LookAt>()) looker->Deactivate();
    if (const auto idler = Object().Get<RandomLookerDroneAspect>()) idler->SetEnabled(false);
    if (const auto mover = Object().Get<RandomMover>()) mover->Stop();
    // Done here as well as in the shooter's Deactivate, since a drone may have a gun without that
    // aspect.
    if (const auto gun = Object().Get<Gun>()) gun->HoldFire();
    if (const auto shooter = Object().Get<ShooterDroneAspect>()) shooter->Deactivate();
    CachedRigidbody()->Velocity = {0, -MoveSpeed};
    _isActivated = true;
}

void BackToBaseDroneAspect::OnPhysicsStep() {
    if (!_isActivated) return;
    TurnTowards({0, -1}, RotateSpeed);
    // A drone that started at a height of -6 and leaves from 2 at a speed of 10 is gone after
    // about 0.8 seconds.
    if (Object().Position().y < _initialY) Object().Destroy();
}

void DroneEngineAnimatorAspect::Describe(Fields<DroneEngineAnimatorAspect>& fields) {
    fields.Add("AnimatorSpeedField", &DroneEngineAnimatorAspect::AnimatorSpeedField);
    fields.Add("UpdateDelay", &DroneEngineAnimatorAspect::UpdateDelay);
    fields.Add("MaxSpeed", &DroneEngineAnimatorAspect::MaxSpeed);
}

void DroneEngineAnimatorAspect::OnCreate() {
    Animators = Object().GetAllInChildren<Animator>();
    if (const auto follower = Object().Get<AcceleratedFollowPlayer>()) MaxSpeed = follower->Speed;
    StartRoutine(ReportSpeed());
}

Routine DroneEngineAnimatorAspect::ReportSpeed() {
    while (true) {
        // With a MaxSpeed of 10, a velocity of (3, 4) has a length of 5 and gives a level of 0.5.
        const float level = Share(Length(CachedRigidbody()->Velocity), MaxSpeed);
        for (const auto& animator : Animators) animator->SetFloat(AnimatorSpeedField, level);
        co_await Seconds(UpdateDelay);
    }
}

}  // namespace Korvane
