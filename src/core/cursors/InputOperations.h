#pragma once

#include "core/Prelude.h"
#include "engine/input/KeyCode.h"

// Key presses and mouse events that the game makes itself. They arrive in the next frame, and never leave its window.

namespace Korvane::KeyboardOperations {

enum class KeyEventFlags { KeyeventfKeyDown = 0, KeyeventfKeyUp = 2 };

void PressKey(KeyCode key);

}  // namespace Korvane::KeyboardOperations

namespace Korvane::MouseOperations {

enum class MouseEventFlags {
    Move = 1,
    LeftDown = 2,
    LeftUp = 4,
    RightDown = 8,
    RightUp = 16,
    MiddleDown = 32,
    MiddleUp = 64,
    Absolute = 32768,
};

/// Screen pixels from the bottom left.
struct MousePoint {
    int X = 0;
    int Y = 0;

    operator Vec2() const { return {X, Y}; }
};

void SetCursorPosition(MousePoint point);
inline void SetCursorPosition(int x, int y) { SetCursorPosition({x, y}); }
/// Zero until the pointer has been over the window.
MousePoint GetCursorPosition();
/// Presses or releases a button where the pointer is.
void MouseEvent(MouseEventFlags value);

}  // namespace Korvane::MouseOperations
