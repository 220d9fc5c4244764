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
    /// Scales the guns' delay between shots, from their next shot on.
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
