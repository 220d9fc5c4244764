#pragma once

#include <vector>

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

/// The motes that hang over the whole screen while time is slowed. The gun does the slowing.
class TimeEffect : public ProjectileBase {
public:
    static void Describe(Fields<TimeEffect>& fields);

    using ProjectileBase::Initialize;
    void Initialize(float duration);

    /// One mote.
    Ref<Template> EffectSample;
    int Amount = 0;

private:
    void InitBounds();
    void SpawnPoints();
    Vec2 PickPoint() const;
    void CreateTween(float duration);
    void DisableLoop();

    Rect _spawnBounds;
    std::vector<Ref<SceneObject>> _particles;
};

}  // namespace Korvane
