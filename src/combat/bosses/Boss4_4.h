#pragma once

#include "combat/bosses/BossBase.h"

namespace Korvane {

/// Holds its own fire until one particular part is destroyed.
class Boss4_4 : public BossBase {
public:
    static void Describe(Fields<Boss4_4>& fields);

    Ref<BossPart> GunActivationPart;

    void Fire() override {}

private:
    void OnPartKill(Ref<BossPart> part) override;
};

}  // namespace Korvane
