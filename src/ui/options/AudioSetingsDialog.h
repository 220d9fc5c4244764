#pragma once

#include "engine/widgets/controls/Slider.h"
#include "ui/options/OptionsDialog.h"

namespace Korvane {

/// The three volumes, each heard as it is moved.
class AudioSetingsDialog : public OptionsDialog {
public:
    static void Describe(Fields<AudioSetingsDialog>& fields);

    Ref<Slider> MusicSlider, SoundSlider, SoundMainWeaponSlider;

private:
    void OnCreate() override;
};

}  // namespace Korvane
