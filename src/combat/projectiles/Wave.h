#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

/// Damages all that it touches and flies on. No contact ends it, so it needs a `DestroyTimer`.
class Wave : public ProjectileBase {
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvane
