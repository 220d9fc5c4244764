#pragma once

#include <optional>

#include "combat/aspects/BehaviourAspect.h"

namespace Korvane {

/// Turns the up axis of an object towards a target that a subclass chooses.
class LookAt : public BehaviourAspect {
public:
    static void Describe(Fields<LookAt>& fields);

    bool AlignOnStart = true;
    /// With `FixedStep` degrees a second; otherwise the share of the remaining turn made in a second.
    float RotateSpeed = 100;
    /// What turns; the aspect's own object if unset.
    Ref<SceneObject> LookTransform;
    bool FixedStep = false;
    /// After this long it stops turning; 0 for never.
    float ActiveDuration = 0;

    void AlignOnTarget();
    void LookAtPoint(Vec2 point);
    void Aim(float speed);
    void Deactivate() { SetEnabled(false); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual Ref<SceneObject> GetTarget() { return nullptr; }
    virtual std::optional<Vec2> GetTargetPosition();
};

/// Aims at the nearest decoy or ship.
class LookAtPlayer : public LookAt {
public:
    Ref<SceneObject> GetShip();

protected:
    Ref<SceneObject> GetTarget() override { return GetShip(); }
};

}  // namespace Korvane
