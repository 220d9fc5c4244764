#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Shakes the screen when the element on its object dies, or when the super weapon on it fires.
class ShakeCameraAspect : public Component {
public:
    static void Describe(Fields<ShakeCameraAspect>& fields);

    float ShakeForce = 0;
    float ShakeDuration = 0;
    bool ShakeOnElementDeath = false;
    bool ShakeOnSystemProjectilesLaunch = false;

private:
    void OnStart() override;
    void Shake();
};

}  // namespace Korvane
