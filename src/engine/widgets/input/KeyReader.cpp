#include "engine/widgets/input/KeyReader.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/input/InterfaceState.h"
#include "engine/widgets/input/KeyNavigation.h"

namespace Engine {
namespace {

constexpr float FirstRepeatDelay = 0.4f;
constexpr float RepeatDelay = 0.12f;
constexpr std::array ConfirmKeys{KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0};

Vec2 HeldDirection() {
    Vec2 held(Input::KeyHeld(KeyCode::RightArrow) - Input::KeyHeld(KeyCode::LeftArrow),
              Input::KeyHeld(KeyCode::UpArrow) - Input::KeyHeld(KeyCode::DownArrow));
    const auto root = InterfaceRoot::Main();
    if (root && root->PadNavigation) held += glm::round(Vec2(Input::Axis("XboxDPadX"), Input::Axis("XboxDPadY")));
    return held.y != 0 ? Vec2(0, glm::sign(held.y)) : Vec2(glm::sign(held.x), 0);
}

/// The hovered object, unless a dialog has opened over it.
Ref<SceneObject> UsableHover() {
    const auto hovered = Interface::Hovered();
    return hovered && KeyNavigation::IsUncovered(*hovered) ? hovered : nullptr;
}

void Focus(Ref<SceneObject> object) {
    if (!object) return;
    Interface::SetHovered(object);
    for (auto outer = object; outer; outer = outer->Parent()) {
        TellListeners(outer, [&](InterfaceListener& listener) { listener.OnFocusWithin(*object); });
    }
}

}  // namespace

void KeyReader::Read() {
    if (Interface::Scheme() == ControlScheme::Controller && !UsableHover()) Focus(KeyNavigation::Preferred());
    ReadDirection();
    ReadConfirm();
    for (const KeyCode key : AllKeys()) {
        if (IsMouseButton(key) || !Input::KeyDown(key)) continue;
        TellListeners(UsableHover(), [key](InterfaceListener& listener) { listener.OnKey(key); });
    }
}

void KeyReader::ReadDirection() {
    const Vec2 direction = HeldDirection();
    const bool isNew = std::exchange(_heldDirection, direction) != direction;
    if (direction == Vec2(0) || (!isNew && Time::UnscaledNow() < _repeatAt)) return;
    _repeatAt = Time::UnscaledNow() + (isNew ? FirstRepeatDelay : RepeatDelay);

    InterfaceState& state = State<InterfaceState>();
    state.Scheme = ControlScheme::Controller;
    state.HoverIsFocus = true;
    bool used = false;
    TellListeners(UsableHover(), [&](InterfaceListener& listener) { used = used || listener.OnNavigate(direction); });
    if (!used) Focus(KeyNavigation::Next(Interface::Hovered(), direction));
}

void KeyReader::ReadConfirm() {
    InterfaceState& state = State<InterfaceState>();
    if (state.HoverIsFocus && std::ranges::any_of(ConfirmKeys, Input::KeyDown) && !_pressed) {
        _pressed = UsableHover();
        if (_pressed || state.Scheme == ControlScheme::Controller) {
            state.Scheme = ControlScheme::Controller;
            Interface::IgnoreNextClick();
        }
        Interface::SetSelected(_pressed);
        TellListeners(_pressed, [](InterfaceListener& listener) { listener.OnPress(true); });
    } else if (_pressed && std::ranges::none_of(ConfirmKeys, Input::KeyHeld)) {
        const auto released = std::exchange(_pressed, nullptr);
        TellListeners(released, [](InterfaceListener& listener) { listener.OnPress(false); });
        if (released == UsableHover()) Interface::Click(released);
    }
}

}  // namespace Engine
