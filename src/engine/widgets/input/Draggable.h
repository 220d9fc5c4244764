#pragma once

#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

/// Takes the draggables that are dropped on its object or on anything inside it.
class DropTarget : public Component {
private:
    void OnCreate() override;
};

/// Lets the player carry its object to a drop target. Inside a scroll view, a finger that sets off along the list at
/// once scrolls it; one that rests first or sets off sideways, and the mouse always, picks the object up.
class Draggable : public Component, public InterfaceListener {
public:
    bool IsCarried() const { return _isCarried; }
    /// Puts a carried object down as if it had been dropped on nothing.
    void CancelDrag() { OnDragEnd(nullptr); }

protected:
    void OnCreate() override;
    bool TakesDrag(const Pointer& pointer) override;

    /// Lifts the object out of its parent and over everything else.
    virtual void PickUp();
    /// Puts the object in the middle of the drop target at or above `surface`, or else back where it was.
    virtual void PutDown(Ref<SceneObject> surface);

private:
    void OnDragStart(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(Ref<SceneObject> surface) override;

    void Raise(int depth);

    bool _isCarried = false;
    Vec2 _grip{0, 0};
    Ref<SceneObject> _home;
    int _homeIndex = 0;
    Vec2 _homePosition{0, 0};
};

}  // namespace Engine
