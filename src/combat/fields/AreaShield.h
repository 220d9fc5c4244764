#pragma once

#include <vector>

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

class Ship;

/// A barrier that destroys enemy shots, and changes the regeneration of the ships inside it.
class AreaShield : public ProjectileBase {
public:
    static void Describe(Fields<AreaShield>& fields);

    void ApplyEffect(Ship& ship) const;
    void RemoveEffect(Ship& ship) const;
    void CreateHitEffect(Vec2 worldPos) const;

    /// The shield's regeneration is divided by the first, the reactor's multiplied by the second.
    float ShieldRegenBoost = 1;
    float ReactorRegenBoost = 1;
    /// Turned so that its up axis points at the shot.
    Ref<Template> HitEffect;
    /// The parent of the hit effects.
    Ref<SceneObject> EffectRenderer;
    float AngleFix = 0;
    bool DetachAfterSpawn = false;
    int CurrentQueue = 3001;
    std::vector<Ref<Ship>> ActiveShips;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;
};

}  // namespace Korvane
