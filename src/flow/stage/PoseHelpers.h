#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Spins its object in the world, however its parents turn.
class AbsoluteSpin : public Component {
public:
    static void Describe(Fields<AbsoluteSpin>& fields);

    /// Degrees a second.
    float Speed = 0;
    bool RandomSpeed = false;
    bool RandomDirection = false;
    Vec2 SpeedRange{0, 0};
    bool ResetOnEnable = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    float _defaultAngle = 0;
    float _angle = 0;
};

/// Leaves its parent as it starts, staying where it is.
class DetachOnStart : public Component {
    void OnStart() override;
};

/// Holds its object to the world pose that it was created in.
class FixedTransform : public Component {
public:
    static void Describe(Fields<FixedTransform>& fields);

    bool Rotation = true;
    bool Position = true;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    float _cachedRotation = 0;
    Vec2 _cachedPosition{0, 0};
};

/// Gives the rotation tweener beside it a pace and a direction of its own.
class RandomTweenRotation : public Component {
public:
    static void Describe(Fields<RandomTweenRotation>& fields);

    bool RandomizeDuration = true;
    bool RandomizeDirection = true;
    Vec2 DurationRange{0, 0};

private:
    void OnStart() override;
};

}  // namespace Korvane
