/*
 * Moves an object with the pointer by hanging it under the interface root, then gives it to a drop
 * target or returns it to its old place. The start of a drag records what the end needs, and
 * _isCarried ties the two together.
 */
#include "engine/widgets/input/Draggable.h"

#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/scroll/ScrollView.h"

namespace Engine {
namespace {

constexpr int CarriedDepth = 1000;
constexpr float RestBeforePickUp = 0.25f;

}  // namespace

void DropTarget::OnCreate() { Object().GetOrAdd<HitArea>(); }

void Draggable::OnCreate() { Object().GetOrAdd<HitArea>(); }

bool Draggable::TakesDrag(const Pointer& pointer) {
    const auto scroll = Object().GetInParents<ScrollView>();
    const bool meansToScroll = scroll && scroll->CanScroll() && pointer.IsTouch &&
                               pointer.SecondsHeld < RestBeforePickUp &&
                               scroll->IsAlong(pointer.Position - pointer.PressedAt);
    return IsEnabled() && !meansToScroll;
}

void Draggable::PickUp() {
    _home = Object().Parent();
    // Parent, index and position are read before SetParent below changes them.
    _homeIndex = Object().SiblingIndex();
    _homePosition = Object().LocalPosition();
    Object().SetParent(Object().GetInParents<InterfaceRoot>()->Object());
}

void Draggable::PutDown(Ref<SceneObject> surface) {
    if (const auto target = surface ? surface->GetInParents<DropTarget>() : nullptr) {
        Object().SetParent(target->Object());
        Object().SetLocalPosition({0, 0});
    } else if (_home) {
        Object().SetParent(_home);
        // The index counts among the old parent's children, so it is restored after the parent.
        Object().SetSiblingIndex(_homeIndex);
        Object().SetLocalPosition(_homePosition);
    } else {
        Object().Destroy();
    }
}

void Draggable::OnDragStart(const Pointer& pointer) {
    _isCarried = true;
    // Keeps the grabbed spot under the pointer: an object at (100,50) pressed at (110,55) gets the
    // grip (-10,-5).
    _grip = Object().Position() - pointer.PressedAt;
    Raise(CarriedDepth);
    PickUp();
}

void Draggable::OnDrag(const Pointer& pointer) {
    if (_isCarried) Object().SetPosition(pointer.Position + _grip);
}

void Draggable::OnDragEnd(Ref<SceneObject> surface) {
    // Clearing the flag first makes a second end do nothing, such as the pointer's release after
    // CancelDrag.
    if (!std::exchange(_isCarried, false)) return;
    // Undoes the raise before PutDown, which may destroy the object.
    Raise(-CarriedDepth);
    PutDown(surface);
}

void Draggable::Raise(int depth) {
    if (const auto widget = Object().Get<Widget>()) widget->Depth += depth;
}

}  // namespace Engine
