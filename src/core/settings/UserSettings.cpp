/*
 * Keeps the one settings object of the game and moves it to and from its stored record. The first
 * call to Instance loads it, and later calls hand out the same object until Reload replaces it.
 * Changes live in memory until Save, and the volume setters also tell their listeners at once.
 */
#include "core/settings/UserSettings.h"

#include "core/services/ServiceLocator.h"
#include "core/storage/ISerializer.h"
#include "core/utils/Approximately.h"
#include "engine/platform/Screen.h"

namespace Korvane {
namespace {

std::optional<UserSettings>& Loaded() { return State<std::optional<UserSettings>>(); }

}  // namespace

UserSettings& UserSettings::Instance() { return Loaded() ? *Loaded() : Reload(); }

UserSettings& UserSettings::Reload() {
    // The record is read before emplace runs, so the old settings remain if loading throws. After
    // that the old object is destroyed, and unsaved changes go with it.
    return Loaded().emplace(
        Service<ISerializer>().Load<UserSettings>(SerrializationRecordName).value_or(UserSettings()));
}

void UserSettings::DescribeJson(JsonFields<UserSettings>& fields) {
    fields.Add("MaxFramerate", &UserSettings::MaxFramerate);
    fields.Add("UseVSync", &UserSettings::UseVSync);
    fields.Add("CursorScale", &UserSettings::CursorScale);
    fields.Add("CursorColorHue", &UserSettings::CursorColorHue);
    fields.Add("CursorConfined", &UserSettings::CursorConfined);
    fields.Add("UseShipHighlight", &UserSettings::UseShipHighlight);
    fields.Add("UseAutofire", &UserSettings::UseAutofire);
    fields.Add("FullscreenMode", &UserSettings::FullscreenMode);
    fields.Add("PostprocessingMode", &UserSettings::PostprocessingMode);
    fields.Add("InputProfile", &UserSettings::InputProfile);
    fields.Add("Difficulty", &UserSettings::Difficulty);
    fields.Add("Language", &UserSettings::Language);
    // The volumes are bound to the fields and not to the setters, so loading them dispatches no
    // signal.
    fields.Add("SoundVolume", &UserSettings::_soundVolume);
    fields.Add("SoundMainWeaponVolume", &UserSettings::_soundMainWeaponVolume);
    fields.Add("MusicVolume", &UserSettings::_musicVolume);
    fields.AddProperty("CurrentAspect", &UserSettings::CurrentAspect, &UserSettings::_currentAspect);
}

void UserSettings::Save() const { Service<ISerializer>().Save(SerrializationRecordName, *this); }

// The field is set before the signal goes out, so a listener that asks for SoundVolume gets the
// new value. The volume is taken as given, without clamping.
void UserSettings::SetSoundVolume(float volume) {
    _soundVolume = volume;
    OnSoundVolumeChanged.Dispatch(volume);
}

void UserSettings::SetSoundMainWeaponVolume(float volume) {
    _soundMainWeaponVolume = volume;
    OnSoundMainWeaponVolumeChanged.Dispatch(volume);
}

void UserSettings::SetMusicVolume(float volume) {
    _musicVolume = volume;
    OnMusicVolumeChanged.Dispatch(volume);
}

float UserSettings::CurrentAspect() const {
    // Zero stands for not yet known. The screen's aspect is then kept in the mutable field, so a
    // later change of the screen does not alter the answer.
    if (Approximately(_currentAspect, 0)) _currentAspect = Screen::Aspect();
    return _currentAspect;
}

void UserSettings::ResetGamepad(int, int) {
    InputProfile.Mode = InputMode::Gamepad;
    // Without this the gamepad's buttons and axes would stay unbound although the mode had
    // changed. Nothing is saved here.
    InputProfile.Initialize();
}

Color UserSettings::GetCursorColor() const {
    if (CursorColorHue <= 0) return Color::White();
    const float sixths = Repeat(CursorColorHue, 1) * 6;
    // Each channel is a clamped ramp around the hue circle. A hue of 0.5 gives sixths = 3, so red
    // is 0 - 1 clamped to 0, while green and blue are 2 - 1 = 1, which makes cyan.
    return {Clamp01(std::abs(sixths - 3) - 1), Clamp01(2 - std::abs(sixths - 2)), Clamp01(2 - std::abs(sixths - 4)), 1};
}

}  // namespace Korvane
