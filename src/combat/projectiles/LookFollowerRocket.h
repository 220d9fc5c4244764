#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

class Ship;

/// Steers towards a point ahead of the player's ship. It moves by its body, at the speed it was launched with.
class LookFollowerRocket : public ProjectileBase {
public:
    static void Describe(Fields<LookFollowerRocket>& fields);

    float FollowStartDelay = 0;
    float RotateSpeed = 10;
    float TargetOffset = 20;
    float Spread = 0;
    Ref<Ship> Master;

    void Initialize(float damage, Vec2 direction, Vec2 velocity, float speed) override;

protected:
    void OnFrame() override;
    /// From the ship to the point that the rocket aims at.
    virtual Vec2 GetLookDirection() const;
};

/// Sways from side to side on its way.
class SinLookFollowerRocket : public LookFollowerRocket {
public:
    static void Describe(Fields<SinLookFollowerRocket>& fields);

    float WaveShortage = 1;
    float Amplitude = 1;
    float TimeOffset = 0;

protected:
    void OnStart() override;
    void OnFrame() override;
    Vec2 GetLookDirection() const override;
};

}  // namespace Korvane
