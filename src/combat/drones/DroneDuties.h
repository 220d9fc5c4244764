#pragma once

#include <vector>

#include "combat/drones/DroneBaseAspect.h"
#include "combat/guns/Gun.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Korvane {

class AcceleratedFollowPlayer;
class LookAtEnemy;

class ElectroDroneGun : public Gun {};

/// Fires the drone's gun for as long as it has something to look at.
class ShooterDroneAspect : public DroneBaseAspect {
public:
    void Deactivate();

    Ref<Korvane::Gun> Gun;
    Ref<LookAtEnemy> Looker;

private:
    void OnStart() override;

    void OnTargetChanged(Ref<SceneObject> target);
};

/// Looks this way and that while there is nothing to shoot at.
class RandomLookerDroneAspect : public DroneBaseAspect {
public:
    static void Describe(Fields<RandomLookerDroneAspect>& fields);

    float ResetDelay = 2;
    float RotateSpeed = 100;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void OnTargetChanged(Ref<SceneObject> target);
    Routine LookAround();

    bool _isActive = false;
    Vec2 _lookDirecion{0, 1};
};

/// Repairs the ships once, on reaching the one that it follows, and then leaves.
class RepairDroneAspect : public DroneBaseAspect {
public:
    static void Describe(Fields<RepairDroneAspect>& fields);

    float RepairDuration = 3;
    std::vector<Ref<ParticleSystem>> Particles;

private:
    void OnStart() override;
    void OnFrame() override;

    Routine Repair();

    bool _activated = false;
    Ref<AcceleratedFollowPlayer> _followPlayer;
};

}  // namespace Korvane
