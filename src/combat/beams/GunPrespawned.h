#pragma once

#include <vector>

#include "combat/guns/GunBase.h"

namespace Korvane {

class ProjectileBase;

/// Shows its projectiles on the barrel while it charges, then lets them go.
class GunPrespawned : public GunBase {
public:
    std::vector<Ref<ProjectileBase>> PrespawnedProjectiles;

private:
    void OnMakeShot() override;
    void LaunchProjectiles() override;
};

}  // namespace Korvane
