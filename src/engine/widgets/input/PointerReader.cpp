/*
 * Follows each pointer by its id through one gesture: Follow starts it in Press, feeds it in Move
 * and ends it in Release. Move turns a long enough press into a drag through TryDrag, and Release
 * ends it as a drag, a click or nothing. The mouse also hovers and scrolls, but only while no
 * gesture is under way. The control scheme and the hovered object live in the shared
 * InterfaceState.
 */
#include "engine/widgets/input/PointerReader.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/InterfaceState.h"

namespace Engine {
namespace {

// Keeps the right button's gesture apart from the left one's in the map. Press takes ids from 0 up
// for touches, so this has to stay negative.
constexpr int RightButtonId = Finger::MouseId - 1;
/// In layout pixels; a shorter move is a shaky click.
constexpr float DragThreshold = 20;

Vec2 WorldPoint(const SceneObject& object, Vec2 screenPoint) {
    const auto root = object.GetInParents<InterfaceRoot>();
    return root ? Vec2(root->View().ScreenToWorld(screenPoint)) : Vec2(0);
}

void TellPress(Ref<SceneObject> object, bool isDown) {
    TellListeners(object, [&](InterfaceListener& listener) { listener.OnPress(isDown); });
}

}  // namespace

void PointerReader::Read() {
    ReadMouse();
    for (const Finger& finger : Input::Fingers()) {
        Follow(finger.Id, finger.Position, finger.Phase == FingerPhase::Began, finger.Phase == FingerPhase::Ended);
    }
    // KeyUp is asked as well, so that the release reaches Follow even if the button no longer
    // counts as held.
    if (Input::KeyHeld(KeyCode::Mouse1) || Input::KeyUp(KeyCode::Mouse1)) {
        Follow(RightButtonId, Input::MousePosition(), Input::KeyDown(KeyCode::Mouse1), Input::KeyUp(KeyCode::Mouse1));
    }

    // A release goes unseen when no interface is active in its frame.
    std::erase_if(_gestures, [](const auto& entry) {
        // Move stamps the gestures it follows, so an old stamp means that the pointer was not
        // reported in this frame. Such a gesture ends without a click, though a drag still gets
        // its OnDragEnd.
        const bool isLost = entry.second.SeenInFrame != Time::FrameCount();
        if (isLost) Release(entry.second, false);
        return isLost;
    });
}

void PointerReader::ReadMouse() {
    InterfaceState& state = State<InterfaceState>();
    const bool moved = std::exchange(_mouseWasAt, Input::MousePosition()) != Input::MousePosition();
    const bool acted = Input::IsMouseInUse() && (moved || Input::Wheel() != 0);
    if (acted) state.Scheme = ControlScheme::Mouse;
    // Stays set from the first move or wheel turn, so a mouse that has not been touched since the
    // start hovers nothing.
    _mouseHasPointed |= acted;
    if (!_mouseHasPointed || state.Scheme != ControlScheme::Mouse || !_gestures.empty()) return;

    const auto under = Interface::ObjectAt(Input::MousePosition());
    // A mouse at rest is looked up again too, so an object that slides under it becomes hovered.
    // While HoverIsFocus is set, only a mouse that acts may change the hover.
    if (acted || !state.HoverIsFocus) state.Hover(under, false);
    if (Input::Wheel() != 0)
        AskUpwards(under, [](InterfaceListener& listener) { return listener.OnScroll(Input::Wheel()); });
}

void PointerReader::Follow(int id, Vec2 screenPoint, bool began, bool ended) {
    // The three steps run in this order within one call, so a press that begins and ends in the
    // same frame still clicks. When Press turns the pointer down, no gesture exists, and the rest
    // of that press is ignored.
    if (began) Press(id, screenPoint);
    const auto found = _gestures.find(id);
    if (found == _gestures.end()) return;
    Move(found->second, screenPoint);
    // The gesture leaves the map before its listeners hear of the end, and the extracted node
    // keeps it alive until Release returns.
    if (ended) Release(_gestures.extract(found).mapped(), true);
}

void PointerReader::Press(int id, Vec2 screenPoint) {
    InterfaceState& state = State<InterfaceState>();
    const bool isTouch = id >= 0;
    if (!isTouch && Time::FrameCount() < state.MouseDeafUntilFrame) return;

    const auto object = Interface::ObjectAt(screenPoint);
    // An object takes one press at a time, and while anything is dragged no other object can be
    // pressed. A press on empty space passes this check and still updates the hover and the
    // selection.
    const auto holdsIt = [&](const auto& entry) { return entry.second.Pressed == object || entry.second.Dragged; };
    if (object && std::ranges::any_of(_gestures, holdsIt)) return;

    state.Scheme = isTouch ? ControlScheme::Touch : ControlScheme::Mouse;
    state.Hover(object, false);
    Interface::SetSelected(state.Hovered);
    if (!object) return;

    const Vec2 point = WorldPoint(*object, screenPoint);
    _gestures[id] = {.State = {.Position = point, .PressedAt = point, .IsTouch = isTouch},
                     .Pressed = object,
                     .Under = object,
                     .CanDrag = id != RightButtonId};
    // The gesture is stored before this check, because a press on an object that does not respond
    // may still become a drag of something above it.
    if (!InterfaceState::Responds(object)) return;
    TellPress(object, true);
    TellListeners(object, [&](InterfaceListener& listener) { listener.OnPointerDown(_gestures[id].State); });
}

void PointerReader::Move(Gesture& gesture, Vec2 screenPoint) {
    gesture.SeenInFrame = Time::FrameCount();
    const auto held = gesture.Dragged ? gesture.Dragged : gesture.Pressed;
    if (!held) return;

    Pointer& pointer = gesture.State;
    const Vec2 point = WorldPoint(*held, screenPoint);
    // Position takes the new point and hands back the old one: a move from 10 to 13 leaves a Delta
    // of 3.
    pointer.Delta = point - std::exchange(pointer.Position, point);
    pointer.SecondsHeld += Time::UnscaledDelta();
    // Measured from where the press began, so a slow move adds up over several frames.
    if (gesture.CanDrag && Distance(point, pointer.PressedAt) > DragThreshold * InterfaceRoot::UnitsPerPixel)
        TryDrag(gesture);
    // A drag that has just begun gets its first OnDrag in the same frame, so the Delta that
    // crossed the threshold is not lost.
    TellListeners(gesture.Dragged, [&](InterfaceListener& listener) { listener.OnDrag(pointer); });

    const auto under = Interface::ObjectAt(screenPoint, gesture.Dragged);
    if (under == gesture.Under) return;
    // Under already names the new object when the old one hears that it was left. This happens
    // during a plain press too, not only during a drag.
    TellListeners(std::exchange(gesture.Under, under), [](InterfaceListener& listener) { listener.OnDragOver(false); });
    if (!InterfaceState::Responds(under)) return;
    TellListeners(under, [](InterfaceListener& listener) { listener.OnDragOver(true); });
}

void PointerReader::TryDrag(Gesture& gesture) {
    // One try per gesture: if nothing takes the drag, the press can still end as a click. Pressed
    // is not null here, because Move has checked it and no drag has begun yet.
    gesture.CanDrag = false;
    const auto first = InterfaceState::Responds(gesture.Pressed) ? gesture.Pressed : gesture.Pressed->Parent();
    gesture.Dragged = AskUpwards(first, [&](InterfaceListener& listener) { return listener.TakesDrag(gesture.State); });
    if (!gesture.Dragged) return;

    Interface::HideTooltip();
    // Something above the pressed object took the drag, so the pressed one is let go at once.
    // Emptying Pressed keeps Release from telling it a second time.
    if (gesture.Dragged != gesture.Pressed) {
        TellPress(std::exchange(gesture.Pressed, nullptr), false);
        State<InterfaceState>().Hover(nullptr, false);
    }
    TellListeners(gesture.Dragged, [&](InterfaceListener& listener) { listener.OnDragStart(gesture.State); });
}

void PointerReader::Release(const Gesture& gesture, bool mayClick) {
    TellPress(gesture.Pressed, false);
    if (gesture.Under != gesture.Pressed) {
        TellListeners(gesture.Under, [](InterfaceListener& listener) { listener.OnDragOver(false); });
    }
    if (gesture.Dragged) {
        // Under is the drop target, and it has already been told that the drag left it.
        TellListeners(gesture.Dragged, [&](InterfaceListener& listener) { listener.OnDragEnd(gesture.Under); });
    } else if (mayClick && gesture.Under == gesture.Pressed) {
        Interface::Click(gesture.Pressed);
    }
}

}  // namespace Engine
