/*
 * Reads the pad each frame and turns it into mouse and keyboard input. A pause or a missing
 * gamepad stops everything, Escape included. Escape comes next, and the rest runs only while
 * IsActive holds. Clicks and the wheel are also held back under the controller scheme, whereas
 * moving the pointer is not.
 */
#include "ui/gamepad/UIGamepadCursor.h"

#include "core/cursors/InputOperations.h"
#include "core/events/SignalProvider.h"
#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/widgets/input/Interface.h"

namespace Korvane {

namespace {

using MouseOperations::MouseEventFlags;

// Scaled by the frame's time when posted: a full push held for half a second adds up to 4 notches
// at any frame rate.
constexpr float WheelNotchesPerSecond = 8;

// Shared through State rather than kept in a component, so the static Pause and Resume reach every
// pointer at once.
struct AllPointers {
    bool IsPaused = false;
};

}  // namespace

void UIGamepadCursor::Describe(Fields<UIGamepadCursor>& fields) {
    fields.Add("GamepadThreshold", &UIGamepadCursor::GamepadThreshold);
    fields.Add("MaxScale", &UIGamepadCursor::MaxScale);
    fields.Add("Scale", &UIGamepadCursor::Scale);
}

void UIGamepadCursor::Pause() { State<AllPointers>().IsPaused = true; }

void UIGamepadCursor::Resume() { State<AllPointers>().IsPaused = false; }

// Once the level has ended this stays true for the life of the component, since nothing here
// clears the flag.
bool UIGamepadCursor::IsActive() const { return !Utils::IsPlaying() || _levelEnded; }

void UIGamepadCursor::SendEscape() { KeyboardOperations::PressKey(KeyCode::Escape); }

// Press and release go out together, so holding the pad's button does not hold the mouse button.
void UIGamepadCursor::SendLeftClick() {
    MouseOperations::MouseEvent(MouseEventFlags::LeftDown);
    MouseOperations::MouseEvent(MouseEventFlags::LeftUp);
}

void UIGamepadCursor::SendRightClick() {
    MouseOperations::MouseEvent(MouseEventFlags::RightDown);
    MouseOperations::MouseEvent(MouseEventFlags::RightUp);
}

void UIGamepadCursor::OnStart() {
    SignalProvider::OnLevelEndedSignal().AddListener(this, &UIGamepadCursor::OnLevelEnded);
}

void UIGamepadCursor::OnFrame() {
    if (State<AllPointers>().IsPaused || Input::GamepadNames().empty()) return;
    if (Input::KeyDown(GamepadEscapeCode)) SendEscape();
    if (!IsActive()) return;

    // While the direction pad leads, the pointer lies forgotten on something that the player does not mean.
    if (Interface::Scheme() != ControlScheme::Controller) {
        if (Input::KeyDown(GamepadLeftClickCode)) SendLeftClick();
        if (Input::KeyDown(GamepadRightClickCode)) SendRightClick();
        TurnWheel();
    }
    MovePointer();
}

void UIGamepadCursor::TurnWheel() const {
    const float push = Input::Axis(GamepadSettings::Axis::RightSickVertical);
    const float sideways = std::abs(Input::Axis(GamepadSettings::Axis::RightSickHorizontal));
    // The vertical push must beat both the dead zone and the sideways push: 0.5 up with 0.6
    // sideways does not turn the wheel.
    if (Utils::Threshold(push, std::max(GamepadThreshold, sideways))) {
        Input::Post(WheelEvent{push * WheelNotchesPerSecond * Time::UnscaledDelta()});
    }
}

void UIGamepadCursor::MovePointer() {
    const Vec2 stick{Input::Axis("HorizontalUI"), Input::Axis("VerticalUI")};
    if (!Utils::Threshold(stick.x, GamepadThreshold) && !Utils::Threshold(stick.y, GamepadThreshold)) {
        Scale = 1;
        return;
    }
    // Grows by one a second from the 1 set at rest, so the default maximum of 4 is reached after
    // three seconds. Unscaled time keeps this independent of the game's time scale.
    Scale = std::min(MaxScale, Scale + Time::UnscaledDelta());
    const Vec2 from = MouseOperations::GetCursorPosition();
    const glm::ivec2 to(glm::roundEven(from + stick * Scale));
    MouseOperations::SetCursorPosition(to.x, to.y);
}

}  // namespace Korvane
