#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Korvane {

/// The cheat keys of a level, listed in the README. It removes itself from all but development builds.
class GameTestHelper : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void ChangeTimeScale(float change);

    /// The game manager sets the time scale anew in every frame, so a chosen one has to be held. Back at 1 it is let
    /// go.
    std::optional<float> _heldTimeScale;
};

}  // namespace Korvane
