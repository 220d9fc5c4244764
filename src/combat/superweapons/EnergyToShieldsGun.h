#pragma once

#include "combat/guns/PlayerGun.h"

namespace Engine {
class EffectSettings;
}  // namespace Engine

namespace Korvane {

/// Drains the reactor into the ships' shields, until they are full, it is empty or `Duration` has passed.
class EnergyToShieldsGun : public PlayerGun {
public:
    static void Describe(Fields<EnergyToShieldsGun>& fields);

    /// The time in which a full reactor would be emptied.
    float Duration = 5;
    /// Shield for each unit of energy.
    float TransferRate = 1;
    Ref<EffectSettings> Effect;
    bool IsTransfering = false;

private:
    void Launch(int projectileIdx) override;
    std::vector<Ref<ProjectileBase>> SpawnProjectile(std::vector<ProjectileSpawnData> data) override;

    void StartTransfer();
    void Transfer();
    void StopTransfer();

    TimerPtr _timer;
    float _energyPerSecond = 0;
};

}  // namespace Korvane
