/*
 * Ties three sliders to the volume settings. They are first set silently from the stored values
 * and only then listened to, so opening the dialog writes nothing back.
 */
#include "ui/options/AudioSetingsDialog.h"

namespace Korvane {

void AudioSetingsDialog::Describe(Fields<AudioSetingsDialog>& fields) {
    fields.Include<OptionsDialog>();
    fields.Add("MusicSlider", &AudioSetingsDialog::MusicSlider);
    fields.Add("SoundSlider", &AudioSetingsDialog::SoundSlider);
    fields.Add("SoundMainWeaponSlider", &AudioSetingsDialog::SoundMainWeaponSlider);
}

void AudioSetingsDialog::OnCreate() {
    MusicSlider->SetValueSilently(Settings().MusicVolume());
    SoundSlider->SetValueSilently(Settings().SoundVolume());
    SoundMainWeaponSlider->SetValueSilently(Settings().SoundMainWeaponVolume());

    // Values pass unscaled in both directions, so a slider's range has to match its setting's.
    MusicSlider->Changed.Set(this, [this] { Settings().SetMusicVolume(MusicSlider->Value()); });
    SoundSlider->Changed.Set(this, [this] { Settings().SetSoundVolume(SoundSlider->Value()); });
    SoundMainWeaponSlider->Changed.Set(this,
                                       [this] { Settings().SetSoundMainWeaponVolume(SoundMainWeaponSlider->Value()); });
}

}  // namespace Korvane
