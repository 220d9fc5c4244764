#pragma once

#include "combat/aspects/BehaviourAspect.h"
#include "engine/math/Curve.h"

namespace Korvane {

/// Heads for the nearest target, a decoy or the ship, at a steady speed.
class FollowPlayer : public BehaviourAspect {
public:
    static void Describe(Fields<FollowPlayer>& fields);

    float Speed = 0;
    /// From the target to the point that it heads for.
    Vec2 Offset{0, 0};
    /// Counted from its creation.
    float ActivationDelay = 0;
    float TargetRefrasheRate = 0.5f;
    bool LockTarget = false;
    bool UsePhysics = true;
    Ref<SceneObject> Target;

    void SetTarget(Ref<SceneObject> target) { Target = target; }
    bool HasTarget() const { return Target && Target->IsActiveInHierarchy(); }
    void RefreshTarget();
    virtual void Move(Vec2 dir);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    virtual void OnMove();
    Vec2 WayToTarget() const;

private:
    float _activationTime = 0;
};

/// Gathers speed along a curve, and brakes once it is within `ActiveRange`.
class AcceleratedFollowPlayer : public FollowPlayer {
public:
    static void Describe(Fields<AcceleratedFollowPlayer>& fields);

    /// 0 for a follower that never brakes.
    float ActiveRange = 0;
    Curve AccCurve;
    float CurveScale = 1;
    bool InTargetRange = false;
    float AccelerationProgress = 0;

    void Move(Vec2 dir) override;

protected:
    void OnMove() override;
    virtual void Slowdown();

private:
    /// Goes forwards (1) or backwards (-1) along the curve by one step, and gives the share of full speed there.
    float Throttle(float sense);
};

}  // namespace Korvane
