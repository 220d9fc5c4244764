#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

/// Passes through everything until it is armed.
class DelayedProjectile : public ProjectileBase {
public:
    static void Describe(Fields<DelayedProjectile>& fields);

    float ActivationDelay = 1;
    bool IsActive = false;

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvane
