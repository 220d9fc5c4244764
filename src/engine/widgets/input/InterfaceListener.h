#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A finger, or the mouse with a button held. Points are in the interface's world.
struct Pointer {
    Vec2 Position{0, 0};
    Vec2 Delta{0, 0};
    Vec2 PressedAt{0, 0};
    float SecondsHeld = 0;
    bool IsTouch = false;
};

/// A component that also derives from this hears what the player does to the hit area on its object, even while the
/// component is disabled.
class InterfaceListener {
public:
    virtual ~InterfaceListener() = default;

    /// The mouse or the focus of the keys and pad came or went. A touched object stays hovered until the next touch.
    virtual void OnHover(bool /*isOver*/) {}
    /// Follows a hover that lasts a moment.
    virtual void OnTooltip(bool /*show*/) {}
    virtual void OnSelect(bool /*isSelected*/) {}
    virtual void OnPress(bool /*isDown*/) {}
    /// Follows `OnPress` when it was a finger or the mouse.
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Pressed and let go without a drag, by either mouse button, a finger or the confirm key.
    virtual void OnClick() {}
    /// A key or pad button went down while the object was hovered.
    virtual void OnKey(KeyCode /*key*/) {}
    /// Returns true to use a direction key for itself, instead of letting the focus move.
    virtual bool OnNavigate(Vec2 /*direction*/) { return false; }
    /// The focus moved to this object or to one inside it.
    virtual void OnFocusWithin(const SceneObject& /*focused*/) {}

    /// Asked of the pressed object and then of its parents, once the pointer has moved. The first to agree gets the
    /// drag.
    virtual bool TakesDrag(const Pointer& /*pointer*/) { return false; }
    virtual void OnDragStart(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    /// `surface` is the object under the pointer, if any.
    virtual void OnDragEnd(Ref<SceneObject> /*surface*/) {}
    /// A held pointer came onto the object or left it.
    virtual void OnDragOver(bool /*isOver*/) {}
    /// Wheel notches, positive away from the player. Returns true to keep them from the object's parents.
    virtual bool OnScroll(float /*notches*/) { return false; }
};

/// Calls `message(listener)` for each listener on the object, if that is there and active.
template <class Message>
void TellListeners(Ref<SceneObject> object, Message message) {
    if (!object) return;
    object->Notify([&](Component& component) {
        if (auto* listener = dynamic_cast<InterfaceListener*>(&component)) message(*listener);
    });
}

/// The object, from `start` upwards, on which a listener answers `question` with true.
template <class Question>
Ref<SceneObject> AskUpwards(Ref<SceneObject> start, Question question) {
    for (auto object = start; object; object = object->Parent()) {
        bool agreed = false;
        TellListeners(object, [&](InterfaceListener& listener) { agreed = agreed || question(listener); });
        if (agreed) return object;
    }
    return nullptr;
}

}  // namespace Engine
