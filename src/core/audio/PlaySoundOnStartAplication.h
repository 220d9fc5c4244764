#pragma once

#include <utility>

#include "core/audio/SoundPlayer.h"
#include "core/settings/GameSettings.h"

namespace Korvane {

/// Greets the player with a sound, once in a game however often its scene opens.
class PlaySoundOnStartAplication : public Component {
public:
    static void Describe(Fields<PlaySoundOnStartAplication>& fields) {
        fields.Add("_audioClip", &PlaySoundOnStartAplication::_audioClip);
    }

private:
    void OnStart() override { StartRoutine(Greet()); }

    Routine Greet() {
        co_await Seconds(0.1f);
        if (!std::exchange(GameSettings::SoundOnStartAplicationIsPlayed(), true)) {
            SoundPlayer::Instance()->PlayUISound(_audioClip);
        }
    }

    Ref<AudioClip> _audioClip;
};

}  // namespace Korvane
