/*
 * Binds the profile's fields to their names in JSON and readies its gamepad side. The gamepad's
 * buttons and axes are not among the fields, so a stored profile says nothing of them.
 */
#include "core/settings/InputProfile.h"

#include "core/settings/GameSettings.h"

namespace Korvane {

void InputProfile::DescribeJson(JsonFields<InputProfile>& fields) {
    fields.Add("Mode", &InputProfile::Mode);
    fields.Add("FireAlternative", &InputProfile::FireAlternative);
    fields.Add("FireAlternative2", &InputProfile::FireAlternative2);
    fields.Add("Forward", &InputProfile::Forward);
    fields.Add("Back", &InputProfile::Back);
    fields.Add("Left", &InputProfile::Left);
    fields.Add("Right", &InputProfile::Right);
    fields.Add("Fire", &InputProfile::Fire);
    fields.Add("FireLighting", &InputProfile::FireLighting);
    fields.Add("FireRay", &InputProfile::FireRay);
    fields.Add("FireEnergyBomb", &InputProfile::FireEnergyBomb);
    fields.Add("FireMines", &InputProfile::FireMines);
    fields.Add("FireShield", &InputProfile::FireShield);
    fields.Add("UseGamePadCursor", &InputProfile::UseGamePadCursor);
    fields.Add("UseMouseMove", &InputProfile::UseMouseMove);
    fields.Add("MouseSense", &InputProfile::MouseSense);
    fields.Add("RightStickSense", &InputProfile::RightStickSense);
    fields.Add("RightStickMaxSense", &InputProfile::RightStickMaxSense);
    fields.Add("GamepadThreshold", &InputProfile::GamepadThreshold);
    fields.Add("UseGamePadAimAssist", &InputProfile::UseGamePadAimAssist);
    // This one is computed from Mode and has no field to read back into. Loading Mode is enough to
    // restore it.
    fields.AddWriteOnly("UseGamePad", &InputProfile::UseGamePad);
}

void InputProfile::Initialize() {
    // Replaces whatever the field held, the stored value included: a loaded 0.5 becomes 0.1 here.
    GamepadThreshold = GameSettings::GamepadThreshold;
    _isInitialized = true;
}

}  // namespace Korvane
