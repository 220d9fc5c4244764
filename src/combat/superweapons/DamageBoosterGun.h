#pragma once

#include "combat/guns/PlayerGun.h"

namespace Engine {
class EffectSettings;
}  // namespace Engine

namespace Korvane {

/// Fires nothing: from its start it strengthens all the ship's guns for `Duration` seconds.
class DamageBoosterGun : public PlayerGun {
public:
    static void Describe(Fields<DamageBoosterGun>& fields);

    float Duration = 1;
    float DamageMultiplier = 1;
    /// Scales the guns' `ShootDelay`; a gun heeds it only once its shot timers are made anew.
    float AtackDelayMultiplier = 1;
    Ref<EffectSettings> Effect;

private:
    void OnStart() override;

    void ScaleGuns(float damage, float delay) const;
    Routine ShowEffect();
    void Finish();

    /// Takes its parent, the booster's root, with it.
    bool _destroyOnFinish = true;
};

}  // namespace Korvane
