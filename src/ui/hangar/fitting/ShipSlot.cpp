/*
 * Keeps the link between a slot and its item, and reports fitting and removal through
 * ItemChangedSignal. SetItem is where the link changes, so that the empty mark stays in step with
 * it.
 */
#include "ui/hangar/fitting/ShipSlot.h"

#include "engine/widgets/tweeners/Tweener.h"
#include "ui/hangar/storage/StorageItemView.h"

namespace Korvane {

void ShipSlot::Describe(Fields<ShipSlot>& fields) {
    fields.Add("Index", &ShipSlot::Index);
    fields.Add("HighlightTween", &ShipSlot::HighlightTween);
    fields.Add("_hoverTween", &ShipSlot::_hoverTween);
    fields.Add("_emptyMark", &ShipSlot::_emptyMark);
}

EquipmentPtr ShipSlot::Equipment() const { return EquipmentView ? EquipmentView->Equipment : nullptr; }

void ShipSlot::Attach(StorageItemView& newItem) {
    // The old item calls back into Detach, so a swap sends ItemChangedSignal twice: once with the
    // slot empty, once with the new item in it.
    if (EquipmentView) EquipmentView->ReturnToInventory();
    newItem.Object().SetParent(Object(), Keep::LocalPose);
    SetItem(newItem);
    newItem.OnHoverSignal.AddListener(this, &ShipSlot::OnItemHover);
    ItemChangedSignal.Dispatch();
}

void ShipSlot::Detach() {
    // Has to happen while EquipmentView still points at the item.
    if (EquipmentView) EquipmentView->OnHoverSignal.RemoveListener(this, &ShipSlot::OnItemHover);
    _hoverTween->PlayReverse();
    SetItem(nullptr);
    ItemChangedSignal.Dispatch();
}

void ShipSlot::Highlight(bool isActive) { HighlightTween->Play(isActive); }

// The item does not go back to the storage, and no ItemChangedSignal is sent.
void ShipSlot::DestoryItem() {
    if (EquipmentView) EquipmentView->Dispose();
    SetItem(nullptr);
}

void ShipSlot::OnItemHover(bool isOver) {
    if (HasEquipment()) _hoverTween->Play(isOver);
}

void ShipSlot::SetItem(Ref<StorageItemView> item) {
    EquipmentView = item;
    _emptyMark->SetActive(!item);
}

}  // namespace Korvane
