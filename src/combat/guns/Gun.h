#pragma once

#include "combat/guns/GunBase.h"

namespace Korvane {

/// The ordinary gun: each shot launches all of its entries, or one of them.
class Gun : public GunBase {
public:
    static void Describe(Fields<Gun>& fields);

    float CalcDamageByDPS(float value) const override;

    bool OneByOne = false;
    bool OneByRandom = false;
    /// How many shots in a row each entry fires, when they take turns.
    int Series = 0;

protected:
    void LaunchProjectiles() override;
    void Launch(int projectileIdx) override;

private:
    bool FiresOneEntry() const { return OneByOne || OneByRandom; }
    int NextEntry();

    int _seriesCounter = 0;
    int _lastShooted = 0;
};

}  // namespace Korvane
