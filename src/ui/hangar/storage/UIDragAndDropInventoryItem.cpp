/*
 * Moves a dragged item out of the storage grid and back; a drop is only reported, as the container
 * found under it or as a drop on nothing, and the listeners decide where the item goes.
 */
#include "ui/hangar/storage/UIDragAndDropInventoryItem.h"

#include "engine/widgets/input/Interface.h"
#include "engine/widgets/layout/Grid.h"

namespace Korvane {

void UIDragAndDropInventoryItem::Initialize(Ref<SceneObject> transitionParent, Ref<SceneObject> inventoryParent) {
    TransitionParent = transitionParent;
    InventoryParent = inventoryParent;
}

void UIDragAndDropInventoryItem::ReturnToInventory() {
    Object().SetParent(InventoryParent, Keep::LocalPose);
    Object().SetSiblingIndex(_siblingIdx.value_or(InventoryParent->ChildCount()));
    Object().SetLocalScale({1, 1});
    InventoryParent->Get<Grid>()->Reposition();
}

void UIDragAndDropInventoryItem::PickUp() {
    // Read before the change of parent below, which takes the item out of the grid's order.
    if (Object().Parent() == InventoryParent) _siblingIdx = Object().SiblingIndex();
    Interface::SetHovered(nullptr);
    Object().SetParent(TransitionParent);
    Current() = this;
    OnDragStartSignal.Dispatch();
}

void UIDragAndDropInventoryItem::PutDown(Ref<SceneObject> surface) {
    Current() = nullptr;
    if (const auto container = surface ? surface->GetInParents<DropTarget>() : nullptr) {
        OnContainerAttachedSignal.Dispatch(container->Object());
    } else {
        ItemReturntToIventortySignal.Dispatch();
    }
    // Cleared only after the dispatch, as a listener that calls ReturnToInventory() still needs
    // it.
    _siblingIdx.reset();
    OnDragEndSignal.Dispatch();
}

}  // namespace Korvane
