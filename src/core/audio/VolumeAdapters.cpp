#include "core/audio/VolumeAdapters.h"

#include "core/settings/UserSettings.h"
#include "engine/effects/SoundFader.h"

namespace Korvane {

// The adapters act on creation, not at their start step: a sound that plays as its object appears would otherwise
// begin at full volume, even with the setting at 0.
void VolumeAdapterBase::Follow(Signal<float>& onChanged, float setting) {
    _source = Object().Get<AudioSource>();
    _initialVolume = Volume();
    onChanged.AddListener(this, &VolumeAdapterBase::Apply);
    Apply(setting);
}

float& VolumeAdapterBase::Volume() const {
    const auto fader = Object().Get<SoundFader>();
    return fader ? fader->MaxVolume : _source->Volume;
}

void SoundVolumeAdapter::OnCreate() {
    UserSettings& settings = UserSettings::Instance();
    Follow(settings.OnSoundVolumeChanged, settings.SoundVolume());
}

void SoundMainGunVolumeAdapter::OnCreate() {
    UserSettings& settings = UserSettings::Instance();
    Follow(settings.OnSoundMainWeaponVolumeChanged, settings.SoundMainWeaponVolume());
}

void MusicVolumeAdapter::OnCreate() { Object().Get<AudioSource>()->Volume *= UserSettings::Instance().MusicVolume(); }

}  // namespace Korvane
