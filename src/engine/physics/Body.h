#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object at each physics step, and gives the colliders on it and below it something to make contact with.
class Body : public Component {
public:
    static void Describe(Fields<Body>& fields);

    /// In the world, per second.
    Vec2 Velocity{0, 0};
    /// Degrees per second.
    float AngularVelocity = 0;
    /// Solid contacts do not push a kinematic body.
    bool IsKinematic = false;
    bool FreezeRotation = false;
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0;

    /// Moves there as physics would: a solid body travels during the next step and can be stopped on the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

private:
    friend class PhysicsWorld;
    friend class SolidWorld;

    struct Motion {
        Vec2 Velocity;
        float AngularVelocity;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Applies drag, and gives the motion of the step that is beginning.
    Motion BeginStep();
    void EndStep(Vec2 shift, float turn);
    void Interpolate(float blend);

    std::optional<Vec2> _targetPosition;
    std::optional<float> _targetRotation;
    Vec2 _lastShift{0, 0};
    float _lastTurn = 0;
    bool _isSolid = false;
    std::size_t _index = 0;
};

}  // namespace Engine
