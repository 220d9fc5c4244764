/*
 * Turns requests for keys and mouse buttons into events posted to the engine's input, and passes
 * pointer positions to and from it as whole pixels.
 */
#include "core/cursors/InputOperations.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace Korvane::KeyboardOperations {

void PressKey(KeyCode key) {
    // Down is posted before up, so one call makes a complete press.
    for (const auto event : {KeyEventFlags::KeyeventfKeyDown, KeyEventFlags::KeyeventfKeyUp}) {
        Input::Post(KeyEvent{key, event == KeyEventFlags::KeyeventfKeyDown});
    }
}

}  // namespace Korvane::KeyboardOperations

namespace Korvane::MouseOperations {

void SetCursorPosition(MousePoint point) { Cursor::MoveTo(point); }

MousePoint GetCursorPosition() {
    const glm::ivec2 pixel(glm::round(Input::MousePosition()));
    return {pixel.x, pixel.y};
}

void MouseEvent(MouseEventFlags value) {
    using enum MouseEventFlags;
    static constexpr std::pair<MouseEventFlags, KeyEvent> ButtonEvents[] = {
        {LeftDown, {KeyCode::Mouse0, true}},   {LeftUp, {KeyCode::Mouse0, false}},
        {RightDown, {KeyCode::Mouse1, true}},  {RightUp, {KeyCode::Mouse1, false}},
        {MiddleDown, {KeyCode::Mouse2, true}}, {MiddleUp, {KeyCode::Mouse2, false}}};

    // Each flag is tested by itself: a value of 6 posts the left press and then its release, while
    // Move and Absolute match no row and post nothing.
    for (const auto& [flag, event] : ButtonEvents) {
        if (static_cast<int>(value) & static_cast<int>(flag)) Input::Post(event);
    }
}

}  // namespace Korvane::MouseOperations
