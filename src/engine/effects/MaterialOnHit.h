#pragma once

#include "engine/effects/EffectSettings.h"
#include "engine/render/Material.h"

namespace Engine {

/// Marks what was hit: the sprite renderer beside it takes the shape of the nearest sprite above it, and is drawn over
/// that one in a material of its own.
class MaterialOnHit : public Component {
public:
    static void Describe(Fields<MaterialOnHit>& fields);

    /// Seconds over which the mark fades before it destroys its object; with 0 it stays.
    float Duration = 0;

    void SetMaterialQueue(int queue);
    /// Call once the object is in its place. A shader learns the point from the floats "HitX" and "HitY", as a uv.
    void UpdateMaterial(const EffectHit& hit);

private:
    Routine FadeAway();
};

}  // namespace Engine
