/*
 * Turns an object towards a point, at once on start if asked, then bit by bit each frame.
 * Subclasses supply either a target object through GetTarget or a bare point through
 * GetTargetPosition; without a point the rotation is left alone.
 */
#include "combat/aspects/LookAt.h"

#include "core/utils/Aiming.h"
#include "flow/level/GameController.h"

namespace Korvane {

namespace {

/// From the x axis to the up axis, which is the one that aims.
constexpr float AngleShift = 90;

}  // namespace

void LookAt::Describe(Fields<LookAt>& fields) {
    fields.Add("AlignOnStart", &LookAt::AlignOnStart);
    fields.Add("RotateSpeed", &LookAt::RotateSpeed);
    fields.Add("LookTransform", &LookAt::LookTransform);
    fields.Add("FixedStep", &LookAt::FixedStep);
    fields.Add("ActiveDuration", &LookAt::ActiveDuration);
}

void LookAt::OnCreate() {
    if (!LookTransform) LookTransform = Object();
}

void LookAt::OnStart() {
    BehaviourAspect::OnStart();
    if (AlignOnStart) AlignOnTarget();
    // The timer starts after the base has enabled the aspect; disabling it later ends the turning
    // but keeps the last rotation.
    if (ActiveDuration > 0) CallAfter(ActiveDuration, [this] { Deactivate(); });
}

void LookAt::OnFrame() { Aim(RotateSpeed); }

void LookAt::AlignOnTarget() {
    if (const auto point = GetTargetPosition()) LookAtPoint(*point);
}

void LookAt::LookAtPoint(Vec2 point) {
    if (LookTransform) LookTransform->SetRotation(Utils::LookAt2D(*LookTransform, point, AngleShift));
}

void LookAt::Aim(float speed) {
    // The target is not even asked for when there is nothing to turn.
    const auto point = LookTransform ? GetTargetPosition() : std::nullopt;
    if (!point) return;
    if (FixedStep) {
        Utils::RotateTowards(*LookTransform, *point, speed);
    } else {
        Utils::LookAt(*LookTransform, *point, speed, AngleShift);
    }
}

std::optional<Vec2> LookAt::GetTargetPosition() {
    const auto target = GetTarget();
    return target ? std::optional(target->Position()) : std::nullopt;
}

Ref<SceneObject> LookAtPlayer::GetShip() {
    // Nearest is judged from the aspect's own object, even if LookTransform is another one.
    return GameController::Instance()->GetNearestTargetTransform(Object().Position());
}

}  // namespace Korvane
