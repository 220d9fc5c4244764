#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Shakes its object, also while the game is paused. A shake asked for during another is dropped.
class ShakerBase : public Component {
public:
    static void Describe(Fields<ShakerBase>& fields);

    /// Caps the amplitude, in the units of the object's parent; 0 for no cap.
    float MaxMagnitude = 0;

    bool IsShaking() const { return _shake.IsRunning(); }
    void Shake(float magnitude, float duration);

protected:
    virtual void Subscribe() {}
    virtual void OnShakeStarted() {}
    virtual void OnShakeFinished() {}

private:
    void OnStart() override { Subscribe(); }

    Routine RunShake(float amplitude, float duration);

    RoutineHandle _shake;
};

/// Shakes a piece of the interface whenever the interface is asked to shake.
class SignalShaker : public ShakerBase {
    void Subscribe() override;
};

/// Shakes the camera once, as its object appears.
class CameraShakerOnStart : public Component {
public:
    static void Describe(Fields<CameraShakerOnStart>& fields);

    float ShakeForce = 0.5f;
    float ShakeDuration = 0.5f;

private:
    void OnStart() override;
};

/// On the ship: shakes the interface when a hit is heavy.
class ShipUIShakeHelper : public Component {
public:
    static void Describe(Fields<ShipUIShakeHelper>& fields);

    float ShakeDamageThreshold = 1;
    float ShakeForce = 0.2f;
    float ShakeDuration = 0.5f;

private:
    void OnStart() override;
};

}  // namespace Korvane
