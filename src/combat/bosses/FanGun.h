#pragma once

#include "combat/guns/GunBase.h"

namespace Korvane {

/// Launches each of its entries as an even fan or ring.
class FanGun : public GunBase {
public:
    static void Describe(Fields<FanGun>& fields);

    int Count = 1;
    /// Degrees between neighbours; 0 shares out the whole circle.
    float Gap = 0;
    /// Degrees that the fan is turned by after each shot, which makes a ring a spiral.
    float Twist = 0;
    /// Every other shot has one projectile less, and so flies down the gaps of the one before.
    bool Staggered = false;

private:
    void LaunchProjectiles() override;

    int _shots = 0;
};

}  // namespace Korvane
