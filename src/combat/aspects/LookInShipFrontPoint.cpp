/*
 * Gives LookAt a point instead of a target object: first one ahead of the nearest ship, later one
 * that moves on along the ship's initial direction.
 */
#include "combat/aspects/LookInShipFrontPoint.h"

#include "combat/ship/Ship.h"
#include "flow/level/GameController.h"

namespace Korvane {

namespace {

constexpr float SweepPeriod = 0.2f;

}  // namespace

void LookInShipFrontPoint::Describe(Fields<LookInShipFrontPoint>& fields) {
    fields.Include<LookAt>();
    fields.Add("Offset", &LookInShipFrontPoint::Offset);
    fields.Add("UseSideOffset", &LookInShipFrontPoint::UseSideOffset);
    fields.Add("SideOffsetScale", &LookInShipFrontPoint::SideOffsetScale);
    fields.Add("DelaybeforeLookForward", &LookInShipFrontPoint::DelaybeforeLookForward);
    fields.Add("LookForwardRotateSpeed", &LookInShipFrontPoint::LookForwardRotateSpeed);
}

void LookInShipFrontPoint::OnStart() {
    // The point is not picked yet at this call, so AlignOnStart finds nothing to align on and the
    // turn happens gradually.
    LookAt::OnStart();
    PickPoint();
    StartRoutine(LookForward());
}

void LookInShipFrontPoint::PickPoint() {
    const auto ship = GameController::Instance()->GetNearestPlayerShip(Object().Position());
    if (!ship) return;

    const Vec2 shipPosition = ship->Object().Position();
    _initialDirection = ship->Object().Up();
    _targetPoint = shipPosition + _initialDirection * Offset;
    // A ship at (0, 0) facing up with Offset 2 gives (0, 2); an object at (4, 6) with a scale of
    // 0.5 shifts that to (2, 5).
    if (UseSideOffset) *_targetPoint += (Object().Position() - shipPosition) * SideOffsetScale;
}

Routine LookInShipFrontPoint::LookForward() {
    co_await Seconds(DelaybeforeLookForward);
    RotateSpeed = LookForwardRotateSpeed;
    // Without a ship there is no point, and the routine ends here.
    while (_targetPoint) {
        *_targetPoint += _initialDirection * (2 * Offset);
        co_await Seconds(SweepPeriod);
    }
}

}  // namespace Korvane
