#pragma once

#include <string_view>

#include "core/settings/GameDifficulty.h"
#include "core/settings/GameSettings.h"
#include "core/settings/InputProfile.h"
#include "core/settings/Localizer.h"

namespace Korvane {

/// What the player has chosen in the options. Change it in place, then Save(); nothing saves on exit.
class UserSettings {
public:
    static constexpr std::string_view SerrializationRecordName = "settings";

    /// Loaded on first use.
    static UserSettings& Instance();
    /// Reads the file again, or takes the defaults. The volume signals start afresh, without their listeners.
    static UserSettings& Reload();

    static void DescribeJson(JsonFields<UserSettings>& fields);

    void Save() const;

    float SoundVolume() const { return _soundVolume; }
    float SoundMainWeaponVolume() const { return _soundMainWeaponVolume; }
    float MusicVolume() const { return _musicVolume; }
    void SetSoundVolume(float volume);
    void SetSoundMainWeaponVolume(float volume);
    void SetMusicVolume(float volume);

    /// Width over height: the screen's when first asked, until one is set.
    float CurrentAspect() const;
    void SetCurrentAspect(float aspect) { _currentAspect = aspect; }

    /// Switches to the gamepad. There is one profile and all pads act as one, so the indices change nothing.
    void ResetGamepad(int profileIdx, int gamepadIdx);
    Color GetCursorColor() const;

    Signal<float> OnSoundVolumeChanged;
    Signal<float> OnMusicVolumeChanged;
    Signal<float> OnSoundMainWeaponVolumeChanged;

    int MaxFramerate = 30;
    bool UseVSync = false;
    float CursorScale = 0.75f;
    /// From 0 to 1, where 0 stands for white.
    float CursorColorHue = 0;
    bool CursorConfined = false;
    bool UseShipHighlight = false;
    bool UseAutofire = true;
    bool FullscreenMode = true;
    bool PostprocessingMode = false;
    Korvane::InputProfile InputProfile;
    GameDifficulty Difficulty = GameDifficulty::Normal;
    Localizer::Lanuages Language = Localizer::Lanuages::Undefined;

private:
    float _soundVolume = GameSettings::DefaultSoundValue;
    float _soundMainWeaponVolume = GameSettings::DefaultSoundMainWeaponValue;
    float _musicVolume = GameSettings::DefaultMusicValue;
    mutable float _currentAspect = 0;
};

}  // namespace Korvane
