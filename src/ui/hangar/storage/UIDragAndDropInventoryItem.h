#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/widgets/input/Draggable.h"

namespace Korvane {

/// Carries a hangar item above the screen, reports where it was dropped, and can put it back into the storage grid.
/// Only one is carried at a time.
class UIDragAndDropInventoryItem : public Draggable {
public:
    /// Null while nothing is carried.
    static Ref<UIDragAndDropInventoryItem> CurrentDragItem() { return Current(); }

    Ref<SceneObject> TransitionParent;
    Ref<SceneObject> InventoryParent;

    /// Carries the drop target's object.
    Signal<Ref<SceneObject>> OnContainerAttachedSignal;
    /// It was dropped on nothing.
    Signal<> ItemReturntToIventortySignal;
    Signal<> OnDragStartSignal;
    Signal<> OnDragEndSignal;

    void Initialize(Ref<SceneObject> transitionParent, Ref<SceneObject> inventoryParent);
    /// To its old place if this drag began in the grid, otherwise to the end.
    void ReturnToInventory();

private:
    static Ref<UIDragAndDropInventoryItem>& Current() { return State<Ref<UIDragAndDropInventoryItem>>(); }

    bool TakesDrag(const Pointer& pointer) override { return !Current() && Draggable::TakesDrag(pointer); }
    void PickUp() override;
    void PutDown(Ref<SceneObject> surface) override;

    /// Its place in the grid, during a drag that began there.
    std::optional<int> _siblingIdx;
};

}  // namespace Korvane
