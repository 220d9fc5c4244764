#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Keyboard keys, mouse buttons and gamepad buttons. Saved key bindings hold these numbers, so they never change.
///
/// Mouse0 is the left button, Mouse1 the right one. Pad buttons: 0 bottom, 1 right, 2 left, 3 top, 4 and 5 the bumpers,
/// 6 back, 7 start, 8 and 9 the sticks, 10 to 13 the direction pad (up, down, left, right).
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab, Return = 13, Pause = 19, Escape = 27, Space = 32, Quote = 39, Comma = 44, Minus,
    Period, Slash,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumLock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    RightSuper, LeftSuper,
    Print = 316, Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
    JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9, JoystickButton10, JoystickButton11,
    JoystickButton12, JoystickButton13, JoystickButton14, JoystickButton15, JoystickButton16, JoystickButton17,
    JoystickButton18, JoystickButton19,
};
// clang-format on

/// One more than the highest key code.
inline constexpr int KeyCodeLimit = static_cast<int>(KeyCode::JoystickButton19) + 1;

/// The key that lies `steps` after `first` in a numbered run: `KeyAfter(KeyCode::JoystickButton0, 7)`.
constexpr KeyCode KeyAfter(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

constexpr bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; }
constexpr bool IsPadButton(KeyCode key) { return key >= KeyCode::JoystickButton0 && key <= KeyCode::JoystickButton19; }

/// The enumerator's name ("Space", "Alpha1", "JoystickButton5"), or the bare number for a code that has none.
std::string KeyName(KeyCode key);

/// The key of that name, whatever its case.
std::optional<KeyCode> FindKey(std::string_view name);

/// Every key but None, in ascending order.
std::span<const KeyCode> AllKeys();

}  // namespace Engine
