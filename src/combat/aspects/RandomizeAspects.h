#pragma once

#include "combat/aspects/BehaviourAspect.h"

namespace Korvane {

/// Draws new values for its target each time it is switched.
class RandomizeBaseAspect : public BehaviourAspect {
public:
    static void Describe(Fields<RandomizeBaseAspect>& fields);

    /// The aspect's own object if unset.
    Ref<SceneObject> Target;

    void SetActive(bool isActive) override;

protected:
    void OnCreate() override;
    virtual void OnSetActive(bool /*isActive*/) {}
};

/// Spins a body either way.
class RandomizeRotationBody2D : public RandomizeBaseAspect {
public:
    static void Describe(Fields<RandomizeRotationBody2D>& fields);

    /// The least and the most seconds for a turn.
    Vec2 RandomRange{0, 0};

    void ActivateFromInspector() { OnSetActive(true); }
    /// At one turn in `value` seconds.
    void Rotate(float value, bool isActive);

protected:
    void OnSetActive(bool isActive) override;
};

/// Varies the duration and the direction of a rotation tweener.
class RandomizeTweenRotation : public RandomizeBaseAspect {
public:
    static void Describe(Fields<RandomizeTweenRotation>& fields);

    Vec2 TimeRange{0, 0};
    bool RandomDirection = false;

    void InitTween(float value, float direction, bool isActive);

protected:
    void OnSetActive(bool isActive) override;
};

/// Lets a body drift in a direction drawn once.
class RandomizeVelocity : public BehaviourAspect {
public:
    static void Describe(Fields<RandomizeVelocity>& fields);

    Vec2 RandomRange{0, 0};

    void SetActive(bool isActive) override;

private:
    void OnCreate() override;

    Vec2 _cachedVelocity{0, 0};
};

}  // namespace Korvane
