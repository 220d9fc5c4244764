/*
 * Reads keys and pad once a frame and turns them into focus moves, presses and clicks. Read first
 * looks for a change of screen, dialog or page and settles where the focus belongs, then handles
 * back, direction, confirm and the remaining key messages. What it remembers at the end of one
 * frame is what the next compares with, so the order of these steps matters. The scheme and the
 * hover are shared with the pointers through InterfaceState.
 */
#include "engine/widgets/input/KeyReader.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/input/InterfaceState.h"
#include "engine/widgets/input/KeyGrab.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "engine/widgets/input/Modal.h"

namespace Engine {
namespace {

constexpr float FirstRepeatDelay = 0.4f;
constexpr float RepeatDelay = 0.12f;
constexpr std::array ConfirmKeys{KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0};
constexpr std::array BackKeys{KeyCode::Escape, KeyCode::JoystickButton1};

Vec2 HeldDirection() {
    Vec2 held(Input::KeyHeld(KeyCode::RightArrow) - Input::KeyHeld(KeyCode::LeftArrow),
              Input::KeyHeld(KeyCode::UpArrow) - Input::KeyHeld(KeyCode::DownArrow));
    const auto root = InterfaceRoot::Main();
    if (root && root->PadNavigation) held += glm::round(Vec2(Input::Axis("XboxDPadX"), Input::Axis("XboxDPadY")));
    // One axis at a time, and vertical wins: right and up together give (0,1). The sign brings an
    // arrow and the pad held the same way back from 2 to 1.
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
    ReadLayer();
    // A player on the mouse gets a focus only while _wantsFocus lasts; one on keys or pad gets it
    // back whenever it is missing.
    const bool isLed = Interface::Scheme() == ControlScheme::Controller || _wantsFocus;
    if (isLed && !UsableHover()) {
        // While the control to return to is active but still covered, neither branch runs, and the
        // next frame tries again.
        if (!_returnTo || !_returnTo->IsActiveInHierarchy()) {
            Focus(KeyNavigation::Preferred());
        } else if (KeyNavigation::IsUncovered(*_returnTo)) {
            // Once the closing dialog has faded from over it.
            Focus(_returnTo);
        }
    }
    if (UsableHover()) _wantsFocus = false;
    // The place to return to lasts no longer than the wish for a focus, so a moved mouse drops
    // both.
    if (!_wantsFocus) _returnTo = nullptr;
    ReadBack();
    ReadDirection();
    ReadConfirm();
    for (const KeyCode key : AllKeys()) {
        if (IsMouseButton(key) || !Input::KeyDown(key)) continue;
        // Asked again for each key, because a listener may have moved the focus or opened a dialog
        // on the key before.
        TellListeners(UsableHover(), [key](InterfaceListener& listener) { listener.OnKey(key); });
    }
    _focused = UsableHover();
    // Lets ReadLayer tell a focus that has vanished from there having been none.
    _hadFocus = bool(_focused);
}

// Keeps a stack of open dialogs, each with the control that had the focus when it opened, and
// decides from it whether a changed layer is a new one or a return to an older one.
void KeyReader::ReadLayer() {
    const auto root = InterfaceRoot::Main();
    const auto dialog = Modal::Topmost();
    const bool isNewLayer = Ref<Component>(root) != _screen || Ref<Component>(dialog) != _dialog;
    // Hidden or covered, rather than left by the mouse.
    const bool isFocusLost = _hadFocus && (!_focused || !KeyNavigation::IsUncovered(*_focused));
    const bool isNewPage = std::exchange(State<InterfaceState>().IsRefocusWanted, false);
    // Dropping the old hover makes Read choose a focus on the new page.
    if (isNewPage && Interface::Scheme() != ControlScheme::Touch) Interface::SetHovered(nullptr);
    _screen = root;
    _dialog = dialog;
    if (isNewLayer) {
        // A dialog that has closed gives the focus back to the control that opened it. One that opens over others
        // leaves them be.
        const auto same = [&](const auto& entry) { return entry.first == Ref<Component>(dialog); };
        // A topmost dialog that is already on the stack was there before, so whatever lay over it
        // has closed.
        const bool isReturn = !dialog || std::ranges::any_of(_openedFrom, same);
        Ref<SceneObject> back;
        // With A, B and C on the stack and A topmost again, C and B are popped, and `back` ends as
        // the control in A that opened B.
        while (!_openedFrom.empty() && !same(_openedFrom.back())) {
            const auto& [closed, openedFrom] = _openedFrom.back();
            // Under a newly opened dialog, closed entries are cleared away only down to the first
            // that is still open.
            if (!isReturn && closed && closed->IsActiveAndEnabled()) break;
            // It may still be fading away, with its buttons under the pointer.
            const auto hovered = Interface::Hovered();
            if (closed && hovered && hovered->IsInside(closed->Object())) Interface::SetHovered(nullptr);
            back = openedFrom;
            _openedFrom.pop_back();
        }
        // _focused still dates from the end of the last frame, before the dialog covered it, so it
        // is the control that opened the dialog.
        if (!isReturn) _openedFrom.emplace_back(dialog, _focused);
        _returnTo = isReturn ? back : nullptr;
    }
    if (isNewLayer || isFocusLost || isNewPage) {
        _wantsFocus = Interface::Scheme() != ControlScheme::Touch;
        // Remembered so that a mouse merely resting somewhere does not cancel the focus; it has to
        // move from here, as the check below shows.
        _pointerAt = Input::MousePosition();
    }
    if (Input::MousePosition() != _pointerAt || !Input::Fingers().empty()) _wantsFocus = false;
}

void KeyReader::ReadBack() {
    if (std::ranges::none_of(BackKeys, Input::KeyDown) || KeyGrab::IsHeld()) return;
    Modal::GoBack();
}

void KeyReader::ReadDirection() {
    const Vec2 direction = HeldDirection();
    // A change of direction counts as a new press and acts at once, even before the repeat is due.
    const bool isNew = std::exchange(_heldDirection, direction) != direction;
    if (direction == Vec2(0) || (!isNew && Time::UnscaledNow() < _repeatAt)) return;
    // A key held from time 0 acts at about 0, 0.4, 0.52 and 0.64 seconds.
    _repeatAt = Time::UnscaledNow() + (isNew ? FirstRepeatDelay : RepeatDelay);

    InterfaceState& state = State<InterfaceState>();
    state.Scheme = ControlScheme::Controller;
    // Needed even if the mouse put the hover there, because ReadConfirm presses only a hover that
    // is a focus.
    state.HoverIsFocus = true;
    bool used = false;
    // The hovered control comes first, so a slider can use the key for its value; once one
    // listener has used it, the others are not asked.
    TellListeners(UsableHover(), [&](InterfaceListener& listener) { used = used || listener.OnNavigate(direction); });
    if (!used) Focus(KeyNavigation::Next(Interface::Hovered(), direction));
}

void KeyReader::ReadConfirm() {
    InterfaceState& state = State<InterfaceState>();
    const bool isConfirmDown = std::ranges::any_of(ConfirmKeys, Input::KeyDown);
    // With nothing in the focus, Return means the main action.
    if (isConfirmDown && !_pressed && !UsableHover()) Focus(KeyNavigation::Preferred());
    // Focusing the main action above has made the hover a focus, so the same key press goes on to
    // press it here. A hover that belongs to the mouse is left alone.
    if (state.HoverIsFocus && isConfirmDown && !_pressed) {
        _pressed = UsableHover();
        // Under keys or pad, the mouse click is ignored even when there was nothing to press, so
        // it cannot land on whatever lies under the pointer.
        if (_pressed || state.Scheme == ControlScheme::Controller) {
            state.Scheme = ControlScheme::Controller;
            Interface::IgnoreNextClick();
        }
        Interface::SetSelected(_pressed);
        TellListeners(_pressed, [](InterfaceListener& listener) { listener.OnPress(true); });
    } else if (_pressed && std::ranges::none_of(ConfirmKeys, Input::KeyHeld)) {
        // Cleared before the messages go out, and reached only once all confirm keys are up, so
        // letting go of one of two held keys does not click yet.
        const auto released = std::exchange(_pressed, nullptr);
        TellListeners(released, [](InterfaceListener& listener) { listener.OnPress(false); });
        // If the focus has moved or something has covered the control in the meantime, it hears
        // the release but no click.
        if (released == UsableHover()) Interface::Click(released);
    }
}

}  // namespace Engine
