#pragma once

#include "core/services/ComponentSingleton.h"
#include "engine/audio/AudioSource.h"

namespace Korvane {

/// Plays the interface's sounds. Each scene makes its own at its first sound.
class SoundPlayer : public Component, public TemplateSingleton<SoundPlayer> {
public:
    /// Plays the clip once, over whatever is playing.
    void PlayUISound(Ref<AudioClip> clip);
    /// The same, after `pauseTime` seconds of scaled time.
    void PlayPausedSound(float pauseTime, Ref<AudioClip> clip);

private:
    void OnCreate() override;

    Ref<AudioSource> _uiSource;
};

}  // namespace Korvane
