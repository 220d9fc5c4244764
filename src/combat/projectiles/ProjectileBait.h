#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

/// A decoy: it hits nothing, but enemies aim at it before the ship.
class ProjectileBait : public ProjectileBase {
public:
    static void Describe(Fields<ProjectileBait>& fields);

    /// How long it lasts once it has left the screen.
    float InvisibleDispiseDelay = 2;

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnBecameInvisible() override;
    void OnDestroy() override;

private:
    bool _hasLeftScreen = false;
};

}  // namespace Korvane
