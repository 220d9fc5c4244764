#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/scene/State.h"

namespace Engine {

enum class PlaybackStage {
    Playing,
    /// Over in game time. The device, which runs a little behind, gets to finish.
    Finished,
    /// Stopped early, and fading out.
    Cut,
};

/// One playing of a clip. The game sees only its stage and position, which follow the game's clock; the voice, if there
/// is one, is merely how it is heard.
struct Playback {
    Ref<AudioSource> Source;
    Ref<AudioClip> Clip;
    bool IsOneShot = false;
    float Volume = 1;
    double Position = 0;

    PlaybackStage Stage = PlaybackStage::Playing;
    bool IsNew = true;
    float SecondsSinceEnd = 0;
    VoiceMix Mix{};
    std::unique_ptr<Voice> Output{};
};

/// Moves all playbacks along, and gives them voices when there is a device.
class Mixer {
public:
    static Mixer& Current() { return State<Mixer>(); }

    SoundDevice* Device() const { return _device.get(); }
    void SetDevice(std::unique_ptr<SoundDevice> device) { _device = std::move(device); }

    std::shared_ptr<Playback> Start(Playback playback);
    void Update(float seconds);

    const std::vector<std::shared_ptr<Playback>>& Playbacks() const { return _playbacks; }

private:
    void Sound(Playback& playback);
    bool DeservesVoice(const Playback& playback) const;

    std::unique_ptr<SoundDevice> _device;
    std::vector<std::shared_ptr<Playback>> _playbacks;
    int _voices = 0;
};

}  // namespace Engine
