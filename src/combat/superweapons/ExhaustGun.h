#pragma once

#include "combat/guns/PlayerGun.h"

namespace Korvane {

/// Slows the level's time for a while. Its projectile is a `TimeEffect`.
class ExhaustGun : public PlayerGun {
public:
    static void Describe(Fields<ExhaustGun>& fields);

    void Fire() override;
    void SetActvive(bool value) { _isActive = value; }

    float Duration = 3;
    float TimeScaleReduction = 0.5f;
    /// How long time takes to slow down, and to pick up again.
    float SlowdownDuration = 2;

private:
    std::vector<Ref<ProjectileBase>> SpawnProjectile(std::vector<ProjectileSpawnData> data) override;

    void Finish();

    bool _isActive = false;
};

}  // namespace Korvane
