#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace Korvane {

/// Keeps the audio source of its object at its authored volume times one of the volume settings.
class VolumeAdapterBase : public Component {
protected:
    void Follow(Signal<float>& onChanged, float setting);

private:
    /// The source's own, or the most that a fader beside it gives it.
    float& Volume() const;
    void Apply(float setting) { Volume() = _initialVolume * setting; }

    Ref<AudioSource> _source;
    float _initialVolume = 1;
};

class SoundVolumeAdapter : public VolumeAdapterBase {
    void OnCreate() override;
};

class SoundMainGunVolumeAdapter : public VolumeAdapterBase {
    void OnCreate() override;
};

/// Scales the audio source of its object by the music volume, once.
class MusicVolumeAdapter : public Component {
    void OnCreate() override;
};

}  // namespace Korvane
