/*
 * Holds the key bindings, sensitivities and choice of device that make up the player's controls.
 * The keyboard side is plain public fields that are stored and can be changed, while the gamepad
 * side is read through accessors over the fixed constants of GamepadSettings. Those accessors pass
 * through two private helpers that give nothing until Initialize has run on the object. Mode alone
 * decides which device counts as in use.
 */
#pragma once

#include <string_view>

#include "core/settings/GamepadSettings.h"
#include "engine/json/Json.h"

namespace Korvane {

enum class InputMode { Keyboard, Gamepad };

/// The player's controls, stored inside the settings.
class InputProfile {
public:
    static void DescribeJson(JsonFields<InputProfile>& fields);

    /// Sets the gamepad's dead zone, and its fixed layout below.
    void Initialize();

    bool IsPlayerUseKeyboard() const { return Mode == InputMode::Keyboard; }
    // Derived from Mode rather than stored beside it, so the two answers cannot contradict each
    // other.
    bool UseGamePad() const { return !IsPlayerUseKeyboard(); }

    // The gamepad's layout is not stored, and is unbound until Initialize.
    KeyCode FireGamepadMain() const { return Button(GamepadSettings::RightBumper); }
    KeyCode FireGamepadLighting() const { return Button(GamepadSettings::BtnLeft); }
    KeyCode FireGamepadRay() const { return Button(GamepadSettings::BtnTop); }
    KeyCode FireGamepadEnergyBomb() const { return Button(GamepadSettings::BtnRight); }
    KeyCode FireGamepadMines() const { return Button(GamepadSettings::BtnBot); }
    KeyCode FireGamepadEnergyShield() const { return Button(GamepadSettings::LeftBumper); }
    std::string_view AxisDPadX() const { return Axis(GamepadSettings::Axis::DPadHorizontal); }
    std::string_view AxisDPadY() const { return Axis(GamepadSettings::Axis::DPadVertical); }
    std::string_view AxisMoveHorizontal() const { return Axis(GamepadSettings::Axis::LeftSickHorizontal); }
    std::string_view AxisMoveVertical() const { return Axis(GamepadSettings::Axis::LeftSickVertical); }
    std::string_view AxisLookHorizontal() const { return Axis(GamepadSettings::Axis::RightSickHorizontal); }
    std::string_view AxisLookVertical() const { return Axis(GamepadSettings::Axis::RightSickVertical); }

    InputMode Mode = InputMode::Keyboard;
    KeyCode FireAlternative = KeyCode::Mouse1;
    KeyCode FireAlternative2 = KeyCode::Mouse3;
    KeyCode Forward = KeyCode::UpArrow;
    KeyCode Back = KeyCode::DownArrow;
    KeyCode Left = KeyCode::LeftArrow;
    KeyCode Right = KeyCode::RightArrow;
    KeyCode Fire = KeyCode::Space;
    KeyCode FireLighting = KeyCode::Q;
    KeyCode FireRay = KeyCode::W;
    KeyCode FireEnergyBomb = KeyCode::E;
    KeyCode FireMines = KeyCode::R;
    KeyCode FireShield = KeyCode::T;
    bool UseGamePadCursor = false;
    bool UseMouseMove = true;
    float MouseSense = 1.5f;
    float RightStickSense = 9;
    float RightStickMaxSense = 12;
    // This default lasts only until Initialize, which puts the value from GameSettings in its
    // place.
    float GamepadThreshold = 0.5f;
    bool UseGamePadAimAssist = false;

private:
    // Before Initialize, FireGamepadMain gives None instead of JoystickButton5, so callers must be
    // ready for an unbound button.
    KeyCode Button(KeyCode button) const { return _isInitialized ? button : KeyCode::None; }
    // The view points at a string literal, so it stays valid without a copy. Before Initialize it
    // is empty, and callers should not take it for an axis name.
    std::string_view Axis(std::string_view name) const { return _isInitialized ? name : std::string_view(); }

    // Not described to JSON, so it starts as false in a newly built profile, even one whose stored
    // Mode is Gamepad. Copying a profile copies the flag too.
    bool _isInitialized = false;
};

}  // namespace Korvane
