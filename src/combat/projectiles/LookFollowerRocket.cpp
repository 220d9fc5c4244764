/*
 * Homes in on a ship by turning the body and then pointing its velocity along the new heading.
 * Initialize launches the rocket and picks the ship, and OnFrame steers once the start delay has
 * run out. The swaying rocket keeps this steering and only shifts the aim point through
 * GetLookDirection.
 */
#include "combat/projectiles/LookFollowerRocket.h"

#include "combat/ship/Ship.h"
#include "core/utils/Aiming.h"
#include "engine/physics/Body.h"
#include "flow/level/GameController.h"

namespace Korvane {

void LookFollowerRocket::Describe(Fields<LookFollowerRocket>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("FollowStartDelay", &LookFollowerRocket::FollowStartDelay);
    fields.Add("RotateSpeed", &LookFollowerRocket::RotateSpeed);
    fields.Add("TargetOffset", &LookFollowerRocket::TargetOffset);
    fields.Add("Spread", &LookFollowerRocket::Spread);
}

void LookFollowerRocket::Initialize(float damage, Vec2 direction, Vec2 velocity, float speed) {
    ProjectileBase::Initialize(damage, direction, velocity, speed);
    Move(velocity);
    Master = GameController::Instance()->GetNearestPlayerShip(Object().Position());
}

// The base OnFrame is left out, because it would translate the object on top of the body's own
// motion.
void LookFollowerRocket::OnFrame() {
    if (FollowStartDelay > 0) {
        FollowStartDelay -= Time::Delta();
        return;
    }
    // The ship is chosen at launch; when it is dead, the rocket stops steering and does not look
    // for another.
    if (!Master || !Master->IsAlive()) return;

    // The scatter is drawn anew on each frame, so the aim jitters within a radius of Spread
    // instead of keeping one error.
    const Vec2 aimPoint = Master->Object().Position() + GetLookDirection() + Random::InsideUnitCircle() * Spread;
    const auto body = CachedRigidbody();
    Utils::PhysLookAt(aimPoint, *body, Object(), RotateSpeed, 90, false);
    // Keeps the speed and changes the direction: a velocity of (3, 4) has length 5, so the rocket
    // goes on at 5 along its nose.
    Move(Object().Up() * Length(body->Velocity));
}

Vec2 LookFollowerRocket::GetLookDirection() const { return Master->Object().Up() * TargetOffset; }

void SinLookFollowerRocket::Describe(Fields<SinLookFollowerRocket>& fields) {
    fields.Include<LookFollowerRocket>();
    fields.Add("WaveShortage", &SinLookFollowerRocket::WaveShortage);
    fields.Add("Amplitude", &SinLookFollowerRocket::Amplitude);
    fields.Add("TimeOffset", &SinLookFollowerRocket::TimeOffset);
}

void SinLookFollowerRocket::OnStart() {
    LookFollowerRocket::OnStart();
    // Scales the phase by a random share, so that rockets launched together sway out of step.
    TimeOffset *= Random::Value();
}

void SinLookFollowerRocket::OnFrame() {
    LookFollowerRocket::OnFrame();
    // The phase also advances while the base returns early, during the start delay for one.
    TimeOffset += Time::Delta() * WaveShortage;
}

Vec2 SinLookFollowerRocket::GetLookDirection() const {
    return LookFollowerRocket::GetLookDirection() + Object().Right() * (Amplitude * std::sin(TimeOffset));
}

}  // namespace Korvane
