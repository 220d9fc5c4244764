#pragma once

#include "core/Prelude.h"
#include "engine/physics/Body.h"
#include "engine/tween/TweenProperty.h"

namespace Korvane {

/// Takes a body along a path by physics moves, so that it keeps its contacts on the way.
class PhysPositionPathTweenProperty : public PositionPathTweenProperty {
public:
    PhysPositionPathTweenProperty(Ref<SceneObject> target, Spline path, Space space, bool isRelative, float rotateSpeed,
                                  float angleShift);

    Ref<Body> TargetRigidBody;
    float RotateSpeed;
    float AngleShift;

    void Prepare() override;
    void Tick(float factor) override;
};

}  // namespace Korvane
