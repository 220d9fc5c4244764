#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

class BossBase;
class GunBase;

/// Speeds some guns up, once, when the boss beside it is weak. It also sets them firing.
class BossBoostASpeedAspect : public Component {
public:
    static void Describe(Fields<BossBoostASpeedAspect>& fields);

    float ActivationHealthThreshold = 1;
    float AtackSpeedBoost = 1;
    std::vector<Ref<GunBase>> Guns;

private:
    void OnStart() override;
    void OnBossHealthChanged(float health);

    Ref<BossBase> _boss;
};

}  // namespace Korvane
