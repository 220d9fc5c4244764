#pragma once

#include <string_view>

#include "core/services/ComponentSingleton.h"
#include "engine/audio/AudioClip.h"

namespace Korvane {

/// Plays one-shot sounds from a place on the battlefield. It needs no component: one in a scene only loads the sounds
/// ahead of their first use.
class NetworkSoundPlayer : public Component, public ComponentSingleton<NetworkSoundPlayer> {
public:
    /// How long a clip that was played by name stays silent, in seconds of game time.
    static constexpr float SoundThreshold = 1.5f;

    /// Makes every clip of the "Sounds" folder known by its name.
    static void LoadSounds();

    /// Plays nothing for an unknown name, or for a clip that has only just been played.
    static void PlayAt(std::string_view clipName, Vec2 worldPos);
    static void PlayAt(Ref<AudioClip> clip, Vec2 worldPos);

private:
    void OnCreate() override;
};

}  // namespace Korvane
