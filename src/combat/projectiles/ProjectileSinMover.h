#pragma once

#include "core/elements/SceneElementBase.h"

namespace Korvane {

/// Adds a sideways sway to a projectile's flight.
class ProjectileSinMover : public NetworkSceneElementBase {
public:
    static void Describe(Fields<ProjectileSinMover>& fields);

    /// Each projectile draws its phase from between 0 and this.
    float TimeOffset = 0;
    float OffsetForce = 1;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Korvane
