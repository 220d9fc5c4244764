#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/drones/DroneBaseAspect.h"
#include "core/timers/DummyTimer.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Korvane {

class AcceleratedFollowPlayer;

/// Escorts the ship that has the fewest drones, and changes sides each time it has settled.
class FollowerDroneAspect : public DroneBaseAspect {
public:
    static void Describe(Fields<FollowerDroneAspect>& fields);

    /// How many drones follow each ship, by the id of its object.
    static std::map<std::uint64_t, int>& TargetedShips();

    float AccCheckInterval = 1;
    float AccUpdateThreshold = 0.1f;
    Ref<AcceleratedFollowPlayer> Follower;

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine ChangeSides();
    void ResetOffset();

    std::optional<std::uint64_t> _targetShip;
    Vec2 _initialOffset{0, 0};
};

/// Ends a drone's service: it flies straight down, and goes once it is below the height at which it started.
class BackToBaseDroneAspect : public DroneBaseAspect {
public:
    static void Describe(Fields<BackToBaseDroneAspect>& fields);

    void Activate(float delay);

    bool AutoActivation = true;
    float Delay = 1;
    Vec2 RandomDelayRange{0, 0};
    bool UseRandomDelay = false;
    float MoveSpeed = 10;
    float RotateSpeed = 100;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void Leave();

    float _initialY = 0;
    bool _isActivated = false;
};

/// Tells the drone's animators what share of its top speed it is making.
class DroneEngineAnimatorAspect : public DroneBaseAspect {
public:
    static void Describe(Fields<DroneEngineAnimatorAspect>& fields);

    std::string AnimatorSpeedField = "SpeedLevel";
    float UpdateDelay = 1;
    /// Replaced by the follow aspect's speed, if there is one.
    float MaxSpeed = 10;
    std::vector<Ref<Animator>> Animators;

private:
    void OnCreate() override;

    Routine ReportSpeed();
};

}  // namespace Korvane
