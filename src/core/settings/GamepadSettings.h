#pragma once

#include "core/Prelude.h"
#include "engine/input/KeyCode.h"

namespace Korvane {

enum class GamepadShortcuts { Confirm = 330, Cancel = 331, AltConfirm = 332 };

/// The gamepad's buttons and axes, by where they lie on it.
class GamepadSettings {
public:
    static constexpr KeyCode BtnBot = KeyCode::JoystickButton0;
    static constexpr KeyCode BtnRight = KeyCode::JoystickButton1;
    static constexpr KeyCode BtnLeft = KeyCode::JoystickButton2;
    static constexpr KeyCode BtnTop = KeyCode::JoystickButton3;
    static constexpr KeyCode LeftBumper = KeyCode::JoystickButton4;
    static constexpr KeyCode RightBumper = KeyCode::JoystickButton5;
    static constexpr KeyCode Back = KeyCode::JoystickButton6;
    static constexpr KeyCode Start = KeyCode::JoystickButton7;

    struct Axis {
        static constexpr const char* LeftSickHorizontal = "Horizontal";
        static constexpr const char* LeftSickVertical = "Vertical";
        static constexpr const char* DPadHorizontal = "XboxDPadX";
        static constexpr const char* DPadVertical = "XboxDPadY";
        static constexpr const char* RightSickHorizontal = "XboxRightStickHorizontal";
        static constexpr const char* RightSickVertical = "XboxRightStickVertical";
        static constexpr const char* RightTrigger = "XboxRightTrigger";
    };

    static KeyCode GetShortcutKey(GamepadShortcuts shortcut);
    /// Guesses, from the length of their names, whether the last recognised pad is an Xbox one.
    static bool IsXBOXController();
};

}  // namespace Korvane
