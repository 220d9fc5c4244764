/*
 * Eases one fade value towards 1 while the effect is visible and towards 0 while it is hidden, and
 * copies it to the renderers it governs whenever it changes. Particle systems do not wait for the
 * fade: they are switched as soon as visibility flips. Enabling restarts the fade from 0 and
 * leaves a pending particle switch to the next OnAfterFrame.
 */
#include "engine/effects/EffectSettings.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace Engine {

void EffectSettings::Describe(Fields<EffectSettings>& fields) {
    fields.Add("IsVisible", &EffectSettings::_visible);
    fields.Add("FadeInTime", &EffectSettings::FadeInTime);
    fields.Add("FadeOutTime", &EffectSettings::FadeOutTime);
    fields.Add("MoveDistance", &EffectSettings::MoveDistance);
    fields.Add("LayerMask", &EffectSettings::LayerMask);
    fields.Add("ColliderRadius", &EffectSettings::ColliderRadius);
    fields.Handler("SetVisible", &EffectSettings::SetVisible);
}

template <class T>
std::vector<Ref<T>> EffectSettings::Parts() const {
    auto parts = Object().GetAllInChildren<T>(Search::IncludeInactive);
    std::erase_if(parts,
                  [&](const Ref<T>& part) { return part->Object().template GetInParents<EffectSettings>() != this; });
    return parts;
}

void EffectSettings::SetVisible(bool visible) {
    // Acts only on a real change, so repeated calls with the same value do not play or stop the
    // particles again.
    if (std::exchange(_visible, visible) != visible) SwitchParticles();
}

void EffectSettings::OnEnable() {
    SetFade(0);
    _switchDue = true;
}

void EffectSettings::OnAfterFrame() {
    // Not in OnEnable, where the particle systems below have yet to start by themselves.
    if (std::exchange(_switchDue, false) && !_visible) SwitchParticles();
    const float target = _visible ? 1 : 0, seconds = _visible ? FadeInTime : FadeOutTime;
    // The step is this frame's share of the whole fade: with FadeOutTime 0.25 and a frame of 0.05
    // s, the fade drops by 0.2. A time of zero or less jumps to the target, which also avoids a
    // division by zero.
    if (_fade != target) SetFade(seconds > 0 ? MoveTowards(_fade, target, Time::Delta() / seconds) : target);
}

void EffectSettings::SetFade(float fade) {
    _fade = fade;
    for (const auto& renderer : Parts<Renderer>()) renderer->Fade = fade;
}

void EffectSettings::SwitchParticles() {
    for (const auto& system : Parts<ParticleSystem>()) _visible ? system->Play() : system->Stop();
}

}  // namespace Engine
