#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class PolygonCollider;

/// Keeps a polygon collider, which may be on another object, on the trail of the TrailRenderer beside it.
class TrailCollider : public Component {
public:
    static void Describe(Fields<TrailCollider>& fields);

    Ref<PolygonCollider> Collider;
    /// In units of the world.
    float Width = 0.5f;

private:
    void OnPhysicsStep() override;
};

}  // namespace Engine
