/*
 * Plays interface sounds through one audio source on an object of its own. The volume setting is
 * read when a sound starts, so a delayed one uses the setting of that later moment.
 */
#include "core/audio/SoundPlayer.h"

#include "core/settings/UserSettings.h"

namespace Korvane {

void SoundPlayer::OnCreate() { _uiSource = SceneObject::Create("AudioSourceUI")->Add<AudioSource>(); }

void SoundPlayer::PlayUISound(Ref<AudioClip> clip) {
    const float volume = UserSettings::Instance().SoundVolume();
    if (volume <= 0 || !_uiSource) return;
    _uiSource->Volume = volume;
    _uiSource->PlayOneShot(clip);
}

void SoundPlayer::PlayPausedSound(float pauseTime, Ref<AudioClip> clip) {
    CallAfter(pauseTime, [this, clip] { PlayUISound(clip); });
}

}  // namespace Korvane
