#include "flow/stage/ScrollingUVs.h"

#include "engine/render/Renderer.h"

namespace Korvane {

void ScrollingUVs::Describe(Fields<ScrollingUVs>& fields) {
    fields.Add("UvAnimationRate", &ScrollingUVs::UvAnimationRate);
    fields.Add("InitialTimeScale", &ScrollingUVs::InitialTimeScale);
    fields.Add("IsActive", &ScrollingUVs::IsActive);
}

void ScrollingUVs::OnAfterFrame() {
    if (!IsActive) return;
    _uvOffset += UvAnimationRate * Time::Delta() * _timeScale;
    InitializeMaterial();
}

void ScrollingUVs::InitializeMaterial() const { Object().Get<Renderer>()->OwnMaterial().TextureOffset = _uvOffset; }

void ScrollingUVs::SetTimeScale(float scale, float duration) {
    // A new ramp takes over from one under way. Left running, the older one would write its own end value when it
    // finished, perhaps after the newer one: a stop ordered during a slow-down would leave the sky drifting on at half
    // pace over a halted battlefield.
    _ramp.Stop();
    _ramp = StartRoutine(RampTo(scale, duration));
}

Routine ScrollingUVs::RampTo(float scale, float duration) {
    const float from = _timeScale;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        _timeScale = Lerp(from, scale, elapsed / duration);
        co_await NextFrame();
    }
    _timeScale = scale;
}

}  // namespace Korvane
