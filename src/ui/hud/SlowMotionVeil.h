#pragma once

#include "core/Prelude.h"

namespace Engine {
class Picture;
}

namespace Korvane {

/// Darkens the edges of the screen while time runs slow because no finger holds the ship, so that a player who lets
/// go sees why the fight has nearly stopped.
class SlowMotionVeil : public Component {
public:
    static void Describe(Fields<SlowMotionVeil>& fields);

    Ref<Picture> Veil;
    Color VeilColor;
    /// Seconds of real time to fade fully in or out.
    float FadeTime = 0.25f;

private:
    void OnFrame() override;

    float _share = 0;
};

}  // namespace Korvane
