#pragma once

#include "core/Prelude.h"
#include "engine/tween/Animator.h"

namespace Korvane {

/// Keeps the hover wave of the animator on its object running while the game is paused.
class UnscaledAnimationHelper : public Component {
public:
    void SetAnimationSpeed(float speed) { Target().Clip(WaveClip).Speed = speed; }
    void ResetTimer() { _timer = 0; }

private:
    static constexpr const char* WaveClip = "BtnWaveAnimation";

    void OnFrame() override;
    Animator& Target() const { return *Object().Get<Animator>(); }

    float _timer = 0;
};

}  // namespace Korvane
