#include "ui/hud/SlowMotionVeil.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {

void SlowMotionVeil::Describe(Fields<SlowMotionVeil>& fields) {
    fields.Add("Veil", &SlowMotionVeil::Veil);
    fields.Add("VeilColor", &SlowMotionVeil::VeilColor);
    fields.Add("FadeTime", &SlowMotionVeil::FadeTime);
}

void SlowMotionVeil::OnFrame() {
    if (!Veil) return;
    // A stopped clock is the pause, whose menu covers the screen: only a clock that still runs, slowly, shows.
    const bool slowed = Time::Scale() > 0 && Time::Scale() < 1;
    const float step = FadeTime > 0 ? Time::UnscaledDelta() / FadeTime : 1;
    _share = std::clamp(_share + (slowed ? step : -step), 0.0f, 1.0f);
    Veil->SetEnabled(_share > 0);
    Veil->Tint = VeilColor.WithAlpha(VeilColor.a * _share);
}

}  // namespace Korvane
