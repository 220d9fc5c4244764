/*
 * Takes one item at a time through dismantling. SendToDeconstruct seats it, lays its blueprint's
 * components on the grid and sets how many may be kept; clicks on cells then spend or give back
 * those picks. Deconstruct credits the picked components to the player and removes the item. Reset
 * is the way back to idle, and it also runs when the held item reports that it returned to the
 * inventory or is being dragged away.
 */
#include "ui/hangar/workshop/EquipmentDeconstructor.h"

#include "core/audio/SoundPlayer.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/GameSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/storage/StorageItemView.h"
#include "ui/hangar/storage/UIDragAndDropInventoryItem.h"

namespace Korvane {

using ViewMode = BlueprintComponentsGrid::ViewMode;

void EquipmentDeconstructor::Describe(Fields<EquipmentDeconstructor>& fields) {
    fields.Add("Hangar", &EquipmentDeconstructor::Hangar);
    fields.Add("CounterLabel", &EquipmentDeconstructor::CounterLabel);
    fields.Add("PlacementOffset", &EquipmentDeconstructor::PlacementOffset);
    fields.Add("ConstrutctBtn", &EquipmentDeconstructor::ConstrutctBtn);
    fields.Add("_componentsGrid", &EquipmentDeconstructor::_componentsGrid);
    fields.Add("_idleView", &EquipmentDeconstructor::_idleView);
    fields.Add("_holdingView", &EquipmentDeconstructor::_holdingView);
    fields.Add("_pickClip", &EquipmentDeconstructor::_pickClip);
    fields.Add("_deconstructClip", &EquipmentDeconstructor::_deconstructClip);
}

void EquipmentDeconstructor::OnStart() {
    _componentsGrid->OnComponentSelectedSignal.AddListener(this, &EquipmentDeconstructor::OnComponentSelected);
    _componentsGrid->OnModeChangedSignal.AddListener(this, &EquipmentDeconstructor::OnGridModeChanged);
    ConstrutctBtn->Clicked.Add(this, &EquipmentDeconstructor::Deconstruct);
    Reset();
}

void EquipmentDeconstructor::SendToDeconstruct(StorageItemView& itemView) {
    // Dropping the held item here again keeps it, along with the picks already made.
    if (_itemView == &itemView) return;
    // The former item goes back before the new one is looked up, so it leaves even when the new
    // one proves to have no blueprint.
    ReleseItem();
    const Blueprint* blueprint = BlueprintsDatabase::Instance().GetByItemId(itemView.Equipment->Id());
    if (!blueprint) return itemView.ReturnToInventory();

    itemView.ReleaseSlot();
    itemView.Pull(Object());
    itemView.Object().SetLocalPosition(PlacementOffset);
    itemView.UnderDeconstruction = true;
    SetItem(itemView);
    FillCells(blueprint->Components);
    // Rounding up grants at least one pick for any ratio above zero, unless the blueprint has no
    // components. At a ratio of 0.25, five components give 1.25, hence 2 picks.
    const float share = GameSettings::EquipmentDisassembleComponentRatio * blueprint->Components.size();
    SetCounter(static_cast<int>(std::ceil(share)));
}

void EquipmentDeconstructor::ReleseItem() {
    if (_itemView) _itemView->ReturnToInventory();
}

void EquipmentDeconstructor::Deconstruct() {
    if (_componentsGrid->IsBlueprintMode() || !_itemView) return;
    // The random picks have to be made before the grid is read, or they would not be credited.
    MarkRandomRecycled();
    const ComponentCounts recycled = _componentsGrid->GetRecycledComponents();
    for (int kind = 0; kind < std::ssize(recycled); ++kind) {
        Service<PlayerDataFasade>().AddComponent(kind, recycled[kind]);
    }
    // The equipment is reached through the view, so the storage is updated before the view is
    // disposed of.
    Hangar->RemoveItemFromStorage(_itemView->Equipment);
    _itemView->Dispose();
    Reset();
    SoundPlayer::Instance()->PlayUISound(_deconstructClip);
}

void EquipmentDeconstructor::FillCells(BlueprintComponentsGrid::Components components) {
    _componentsGrid->SetMode(ViewMode::Deconstrucion);
    _componentsGrid->ShowBlueprintComponents(components);
    _componentsGrid->MarkDeconstructed();
}

void EquipmentDeconstructor::OnComponentSelected(int, Ref<ComponentCellView> cell) {
    // Clicking a picked cell gives its pick back, and clicking another spends one. With none left,
    // an unpicked cell gives -1 and is refused, while a picked one gives 1 and is released.
    const int left = _counter + (cell->IsRecycled ? 1 : -1);
    if (left < 0) return;
    cell->InvertDeconstructState();
    SetCounter(left);
    // The button opens when the last pick is spent and shuts again when one is given back. A
    // direct call to Deconstruct need not wait for that, and has the rest drawn at random.
    SetConstructBtnActive(left == 0);
    SoundPlayer::Instance()->PlayUISound(_pickClip);
}

void EquipmentDeconstructor::OnGridModeChanged(ViewMode newMode) {
    // Leaving the deconstruction mode sends the held item back to the storage; its return signal
    // then resets the bench.
    newMode == ViewMode::Deconstrucion ? SetConstructBtnActive(false) : ReleseItem();
}

void EquipmentDeconstructor::MarkRandomRecycled() {
    const auto isUnpicked = [](const ComponentCellView& cell) { return cell.HasComponent() && !cell.IsRecycled; };
    // The drawn cell is used without a test, so the grid needs at least as many unpicked cells as
    // there are picks left. The label is not updated here, since Reset writes the counter soon
    // after.
    for (; _counter > 0; --_counter) _componentsGrid->GetRandomCell(isUnpicked)->MarkRecylce();
}

void EquipmentDeconstructor::Reset() {
    SetCounter(0);
    // This only lets go of the item. Sending it back is the work of ReleseItem, whose signal leads
    // here.
    SetItem(nullptr);
    SetConstructBtnActive(false);
    _componentsGrid->HideComponents();
}

void EquipmentDeconstructor::SetItem(Ref<StorageItemView> itemView) {
    // The old item's listeners go first. Otherwise its later return or drag would reset the bench
    // while another item is held.
    if (_itemView) {
        _itemView->OnItemReturnToInventorySignal.RemoveListeners(this);
        _itemView->Drag()->OnDragStartSignal.RemoveListeners(this);
    }
    _itemView = itemView;
    if (_itemView) {
        _itemView->OnItemReturnToInventorySignal.AddListener(this, [this](Ref<StorageItemView>) { Reset(); });
        _itemView->Drag()->OnDragStartSignal.AddListener(this, &EquipmentDeconstructor::Reset);
    }
    _idleView->SetActive(!_itemView);
    _holdingView->SetActive(bool(_itemView));
}

void EquipmentDeconstructor::SetCounter(int i) {
    _counter = i;
    CounterLabel->SetText(std::to_string(i));
}

void EquipmentDeconstructor::SetConstructBtnActive(bool isActive) { ConstrutctBtn->SetEnabled(isActive); }

}  // namespace Korvane
