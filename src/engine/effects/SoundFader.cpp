/*
 * Sets the audio source's volume to MaxVolume times the fade of the effect above it, looked up
 * anew each time; without an effect the factor is 1.
 */
#include "engine/effects/SoundFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/effects/EffectSettings.h"

namespace Engine {

void SoundFader::Describe(Fields<SoundFader>& fields) { fields.Add("MaxVolume", &SoundFader::MaxVolume); }

void SoundFader::OnAfterFrame() {
    const auto effect = Object().GetInParents<EffectSettings>();
    Object().Get<AudioSource>()->Volume = MaxVolume * (effect ? effect->Fade() : 1);
}

}  // namespace Engine
