/*
 * Turns touches into stick axes. The positioner moves its object to a lone finger and then sends
 * the knob a pointer press, which sets the origin that later drags are measured from. Each drag or
 * release ends in Deflect, which moves the knob and posts both axes together.
 */
#include "core/cursors/MobileScreenStick.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Korvane {

void MobileScreenStick::Describe(Fields<MobileScreenStick>& fields) {
    fields.Add("m_MovementRange", &MobileScreenStick::m_MovementRange);
    fields.Add("m_ControlPath", &MobileScreenStick::m_ControlPath);
}

void MobileScreenStick::OnDrag(const Pointer& pointer) {
    const Vec2 offset = InParent(pointer) - m_PointerDownPos;
    // Beyond the range the direction is kept and the length cut: with a range of 50, (60, 80)
    // becomes (30, 40).
    Deflect(Length(offset) > m_MovementRange ? Normalized(offset) * m_MovementRange : offset);
}

void MobileScreenStick::OnPress(bool isDown) {
    if (!isDown) Deflect({0, 0});
}

void MobileScreenStick::Deflect(Vec2 offset) {
    Object().SetLocalPosition(m_StartPos + offset);
    Input::Post(NamedAxisEvent{m_ControlPath + "Horizontal", Share(offset.x, m_MovementRange)});
    Input::Post(NamedAxisEvent{m_ControlPath + "Vertical", Share(offset.y, m_MovementRange)});
}

void MobileJoyPositioner::Describe(Fields<MobileJoyPositioner>& fields) {
    fields.Add("_canvas", &MobileJoyPositioner::_canvas);
    fields.Add("_onScreenStick", &MobileJoyPositioner::_onScreenStick);
}

void MobileJoyPositioner::OnFrame() {
    const auto fingers = Input::Fingers();
    if (fingers.empty()) _touched = false;
    // The exchange runs only for exactly one finger, so two that land together leave the flag
    // unset, and the one that stays can still place the stick.
    if (fingers.size() != 1 || std::exchange(_touched, true)) return;

    const Vec2 point = _canvas->View().ScreenToWorld(fingers.front().Position);
    Object().SetPosition(point);
    StartRoutine(PressStick(point));
}

Routine MobileJoyPositioner::PressStick(Vec2 point) {
    co_await NextFrame();
    _onScreenStick->OnPointerDown({.Position = point, .PressedAt = point, .IsTouch = true});
}

}  // namespace Korvane
