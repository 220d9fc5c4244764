#pragma once

#include "core/elements/SceneElementBase.h"

namespace Korvane {

/// One habit of an assist drone. It finds its companions on the same object, and does without those that are missing.
class DroneBaseAspect : public NetworkSceneElementBase {
protected:
    /// For the physics step. `speed` is in degrees a second.
    void TurnTowards(Vec2 direction, float speed) const;
};

}  // namespace Korvane
