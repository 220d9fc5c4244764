#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

/// Flies where its nose points, so that a look-at aspect can steer it.
class Missile : public ProjectileBase {
public:
    static void Describe(Fields<Missile>& fields);

    /// After this long the missile stops; 0 for never.
    float ActiveDuration = 0;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// A missile that is told its target at launch.
class InitialMissile : public Missile {
public:
    /// Without a target it flies straight.
    void SetTarget(Ref<SceneObject> target);
};

}  // namespace Korvane
