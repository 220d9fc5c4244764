#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Removes its object, or kills the element on it, a while after it starts.
class DestroyTimer : public Component {
public:
    static void Describe(Fields<DestroyTimer>& fields);

    float Delay = 1;
    Vec2 RandomDelayRange{0, 0};
    bool UseRandomDelay = false;
    /// Always removes the object, whatever `UseKill` says.
    bool IsLocal = false;
    bool UseKill = false;

    /// Has an effect only before the start step.
    void Initialize(float delay, bool isLocal);

private:
    void OnStart() override;
    void Expire();
};

}  // namespace Korvane
