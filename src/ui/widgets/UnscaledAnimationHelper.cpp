/*
 * Drives the clip by hand from unscaled time while the time scale is at or below the pause
 * threshold.
 */
#include "ui/widgets/UnscaledAnimationHelper.h"

#include "core/utils/Utils.h"

namespace Korvane {

void UnscaledAnimationHelper::OnFrame() {
    if (Time::Scale() > Utils::PauseTimeScale) return;
    _timer += Time::UnscaledDelta();
    Target().SetTime(WaveClip, _timer);
    // Starting over past the clip's end makes the wave loop.
    if (_timer > Target().Clip(WaveClip).Length) ResetTimer();
}

}  // namespace Korvane
