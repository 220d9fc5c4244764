#pragma once

#include <vector>

#include "core/audio/SoundData.h"

namespace Engine {
class AudioSource;
}

namespace Korvane {

/// The sounds of the ship being hit and of its reactor running dry.
class ShipSoundController : public Component {
public:
    static void Describe(Fields<ShipSoundController>& fields);

    std::vector<SoundData> DamagClips;
    std::vector<SoundData> NoEnergyClips;

private:
    void OnStart() override;

    void PlayOneOf(std::vector<SoundData>& clips);

    Ref<AudioSource> _audioSource;
};

}  // namespace Korvane
