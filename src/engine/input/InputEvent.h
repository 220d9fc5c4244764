#pragma once

#include <string>
#include <variant>

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace Engine {

/// A key, mouse button or pad button went down or up.
struct KeyEvent {
    KeyCode Key = KeyCode::None;
    bool Down = false;
};

/// The mouse pointer is now at this point of the screen.
struct MouseMoveEvent {
    Vec2 Position{};
};

/// The mouse wheel turned by some notches, positive away from the player.
struct WheelEvent {
    float Notches = 0;
};

/// A finger landed on, slid over or left a touch screen. Ids are zero or more.
struct TouchEvent {
    enum class Kind { Down, Move, Up };

    Kind What = Kind::Down;
    int Id = 0;
    Vec2 Position{};
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// A stick (-1 to 1, positive right and up) or a trigger (0 to 1) of a gamepad moved.
struct PadAxisEvent {
    PadAxis Axis = PadAxis::LeftX;
    float Value = 0;
};

/// A gamepad was plugged in or pulled out.
struct PadConnectionEvent {
    int Id = 0;
    bool Connected = false;
    std::string Name{};
};

/// Holds a named axis at a value, as an on-screen stick does. Zero gives the axis back to the devices.
struct NamedAxisEvent {
    std::string Name;
    float Value = 0;
};

/// Everything that the input layer is fed with, by the window, the game itself, a test or a tool alike.
using InputEvent =
    std::variant<KeyEvent, MouseMoveEvent, WheelEvent, TouchEvent, PadAxisEvent, PadConnectionEvent, NamedAxisEvent>;

}  // namespace Engine
