/*
 * Builds the hangar from the player's record and writes changes back to it. On start the slots are
 * emptied, misfits go to storage, and the grid, stats and slots are filled in that order. Every
 * item view is made by LoadStorageItem, which connects its signals: moving an item in or out of
 * storage then updates the record and saves it together with the slots. The grid is not patched
 * when the filter changes but cleared and loaded again, leaving out items that are being carried
 * or lie on the deconstructor.
 */
#include "ui/hangar/HangarView.h"

#include "core/player/IEquipmentProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/vesklib/CollectionUtils.h"
#include "engine/widgets/input/Interface.h"
#include "flow/game/GameManager.h"
#include "ui/gamepad/HangarGamepadHelper.h"
#include "ui/hangar/fitting/HangarStatsView.h"
#include "ui/hangar/fitting/ShipSlot.h"
#include "ui/hangar/storage/StorageItemView.h"
#include "ui/hangar/storage/UIDragAndDropInventoryItem.h"
#include "ui/hangar/workshop/BlueprintManager.h"
#include "ui/hangar/workshop/EquipmentDeconstructor.h"

namespace Korvane {

// Object comes from the described fields, and the other two are found from it. This must run
// before Reposition or ResetScroll, which use them unchecked.
void HangarView::StorageParent::Initialize() {
    Grid = Object->Get<Engine::Grid>();
    Scroll = Object->GetInParents<ScrollView>();
}

void HangarView::FilterTab::Describe(Fields<FilterTab>& fields) {
    fields.Add("Type", &FilterTab::Type);
    fields.Add("Tab", &FilterTab::Tab);
}

void HangarView::Describe(Fields<HangarView>& fields) {
    fields.Include<MenuBase>();
    fields.Add("_tempNewHangar", &HangarView::_tempNewHangar);
    fields.Add("StorageItemSample", &HangarView::StorageItemSample);
    fields.Add("TransitionParent", &HangarView::TransitionParent);
    fields.Add("StatViews", &HangarView::StatViews);
    fields.Add("MainMenu", &HangarView::MainMenu);
    fields.Add("BlueprintView", &HangarView::BlueprintView);
    fields.Add("Deconstructor", &HangarView::Deconstructor);
    fields.Add("ShipSlots", &HangarView::ShipSlots);
    fields.Add("Storage", &HangarView::Storage);
    fields.Add("_filterTabs", &HangarView::_filterTabs);
    fields.Handler("SetFilterAll", &HangarView::SetFilterAll);
    fields.Handler("SetFilterGuns", &HangarView::SetFilterGuns);
    fields.Handler("SetFilterEngines", &HangarView::SetFilterEngines);
    fields.Handler("SetFilterReactors", &HangarView::SetFilterReactors);
    fields.Handler("SetFilterSystems", &HangarView::SetFilterSystems);
    fields.Handler("SetFilterArmor", &HangarView::SetFilterArmor);
    fields.Handler("OnExitClick", &HangarView::OnExitClick);
}

void HangarView::OnStart() {
    _shipHangarStatsAdapter = ShipHangarStatsAdapter(ShipSlots);
    // The player is chosen before Initialize reads any record. The centering helper likewise has
    // to wait for Storage.Initialize, which finds the scroll view and the grid.
    Service<PlayerDataFasade>().SetCurrentPlayerIndex(0);
    BecomeInstance();
    Storage.Initialize();
    _centerHelper = {Storage.Scroll->Object().Get<CenterOnChild>(), Storage.Grid->Columns - 1};
    Initialize();
}

void HangarView::Initialize() {
    for (const auto& slot : ShipSlots) slot->DestoryItem();
    // Comes before the grid and the slots are loaded, so that a misfit turns up in storage and is
    // not put into its old slot.
    StoreMisfits();
    ReloadStorage();
    InitStats();
    InitShipSlots();
    if (!GameManager::Instance()->IsArenaMode()) BlueprintView->Initialize();
}

/// A record may have an item in the wrong slot, or one that this game does not know. Neither is lost.
void HangarView::StoreMisfits() {
    PlayerDataFasade& player = Service<PlayerDataFasade>();
    bool moved = false;
    for (int index = 0; index < PlayerData::SlotCount; ++index) {
        const int id = player.GetEquipped()[index];
        if (id == PlayerData::EmptySlot) continue;
        // An item stays only if it is known, may go into this slot, and the hangar has such a
        // slot. An unknown id is moved as well: LoadStorage logs and skips it, but the record
        // keeps it.
        if (const EquipmentPtr item = GetEquipmentById(id); item && item->SlotById(index) && GetSlot(index)) continue;
        player.MoveEquippedToStorage(index);
        moved = true;
    }
    if (moved) player.Save();
}

void HangarView::InitStats() {
    for (const auto& view : StatViews) view->Initialize();
    RefreshStats();
}

void HangarView::RefreshStats() {
    auto& stats = Service<PlayerDataFasade>().GetStats();
    for (const auto& view : StatViews) {
        // The value goes into the player's stats as well as onto the screen, so only attributes
        // that have a view are updated there.
        const float value = stats[view->UiAttribute] = _shipHangarStatsAdapter.GetStat(view->UiAttribute);
        view->SetValue(value);
    }
}

void HangarView::InitShipSlots() {
    // A copy, so the loop keeps reading the same entries even if the record is rewritten while
    // items are attached. StoreMisfits has already moved out the ids that are unknown.
    const PlayerData::Slots equipped = Service<PlayerDataFasade>().GetEquipped();
    for (const auto& slot : ShipSlots) {
        slot->ItemChangedSignal.AddListener(this, &HangarView::RefreshStats);
        // Each slot takes the entry of its own index, as saving writes it, whatever order the slots are laid out in.
        if (const int id = equipped.at(slot->Index); id != PlayerData::EmptySlot) {
            LoadStorageItem(GetEquipmentById(id), slot->Object()).OnContainerAttached(slot->Object(), true);
        }
    }
}

EquipmentPtr HangarView::GetEquipmentById(int id) { return Service<IEquipmentProvider>().GetById(id); }

Ref<ShipSlot> HangarView::GetSlot(int index) const {
    // Searches by the slot's own Index, which need not be its position in the list.
    const auto found = std::ranges::find_if(ShipSlots, [&](const auto& slot) { return slot->Index == index; });
    return found == ShipSlots.end() ? nullptr : *found;
}

Ref<HangarStatsView> HangarView::GetStatView(ShipIngameAttribute attr) const {
    const auto found = std::ranges::find_if(StatViews, [&](const auto& view) { return view->UiAttribute == attr; });
    return found == StatViews.end() ? nullptr : *found;
}

void HangarView::Save() {
    std::vector<EquippedPair> equipped;
    // Every slot is passed on, empty ones too, so that a slot just emptied is also cleared in the
    // record.
    for (const auto& slot : ShipSlots) equipped.push_back({slot->Index, slot->Equipment()});
    Service<PlayerDataFasade>().SetEquipped(equipped);
    Service<PlayerDataFasade>().Save();
}

void HangarView::AddItemToStorage(const EquipmentPtr& item) {
    Service<PlayerDataFasade>().AddEquipmentToStorage(item);
    Save();
}

void HangarView::RemoveItemFromStorage(const EquipmentPtr& item) {
    Service<PlayerDataFasade>().RemoveEquipmentFromStorage(item);
    Save();
}

// The grid is not reloaded here: the mark takes effect at the next LoadStorage. Each build adds
// its own mark, so two copies of one item are both marked.
void HangarView::AddNewEquipment(int itemId) {
    AddItemToStorage(GetEquipmentById(itemId));
    _newStorageItems.push_back(itemId);
}

void HangarView::RemoveNewlyHighlight(int id) { CollectionUtils::RemoveFirst(_newStorageItems, id); }

void HangarView::SetFocusToItem(int itemId) {
    const EquipmentPtr item = GetEquipmentById(itemId);
    // With the filter on guns, a new engine switches it to engines, and that reloads the grid. An
    // item already let through, or an unknown id, reloads the grid under the present filter.
    item && !PassesFilter(*item) ? SetStorageFilter(item->Type()) : ReloadStorage();
}

bool HangarView::PassesFilter(const ShipEquipment& item) const {
    return CurrentStorageFilter == EquipmentType::None || item.IsType(CurrentStorageFilter);
}

void HangarView::SetStorageFilter(EquipmentType t) {
    // The new filter is stored before its tab is lit. Should lighting the tab call its handler,
    // that call finds the filter unchanged and returns, so the grid is loaded once.
    if (std::exchange(CurrentStorageFilter, t) == t) return;
    for (const auto& [type, tab] : _filterTabs) {
        if (type == t) tab->SetValue(true);
    }
    ReloadStorage();
}

void HangarView::ReloadStorage() {
    ClearStorage();
    LoadStorage();
    CenterOnSecondRow();
}

void HangarView::ClearStorage() {
    for (const auto& cell : Storage.Object->Children()) RemoveFromList(*cell);
    Storage.Reposition();
}

void HangarView::LoadStorage() {
    const std::vector<int> ids = Service<PlayerDataFasade>().GetStorage();
    if (ids.empty()) return;

    // A working copy, used up as cells are made: with ids 7, 7, 9 and one mark for 7, only the
    // first 7 is highlighted. The real list is left alone, so marks outlast a reload until
    // RemoveNewlyHighlight takes them off.
    std::vector<int> pending = _newStorageItems;
    std::vector<EquipmentPtr> elsewhere = ItemsOutOfGrid();
    for (const int id : ids) {
        const EquipmentPtr item = GetEquipmentById(id);
        if (!item) Log::Error("ShipEquipment not found for id {}", id);
        // Each item out of the grid hides one entry, not all of its kind: with two copies stored
        // and one on the deconstructor, one cell is shown. It is struck off before the filter is
        // checked.
        if (!item || CollectionUtils::RemoveFirst(elsewhere, item) || !PassesFilter(*item)) continue;

        StorageItemView& view = LoadStorageItem(item, Storage.Object);
        if (CollectionUtils::RemoveFirst(pending, id)) {
            view.Highlight();
            StartRoutine(SelectAtEndOfFrame(view));
        }
    }
    Storage.Reposition();
    Storage.ResetScroll();
}

std::vector<EquipmentPtr> HangarView::ItemsOutOfGrid() const {
    std::vector<EquipmentPtr> items;
    if (const auto held = Deconstructor->HeldItem()) items.push_back(held->Equipment);
    for (const auto& carried : TransitionParent->GetAllInChildren<StorageItemView>()) {
        items.push_back(carried->Equipment);
    }
    return items;
}

StorageItemView& HangarView::LoadStorageItem(const EquipmentPtr& itemData, Ref<SceneObject> parent) {
    StorageItemView& view = *Instantiate(*StorageItemSample, parent)->Get<StorageItemView>();
    view.Initialize(itemData);
    view.AddItemToStorageSignal.AddListener(this, &HangarView::AddItemToStorage);
    view.RemoveItemFromStorageSignal.AddListener(this, &HangarView::RemoveItemFromStorage);
    view.Drag()->Initialize(TransitionParent, Storage.Object);
    // The slot is worked out now and kept for later drags, so the view must already have been
    // initialized with its item.
    view.Drag()->OnDragStartSignal.AddListener(this, [this, slot = view.GetAvailableSlot()] { HighlightSlots(slot); });
    view.Drag()->OnDragEndSignal.AddListener(this, &HangarView::DisableSlotsHighligh);
    return view;
}

Routine HangarView::SelectAtEndOfFrame(Ref<StorageItemView> view) {
    co_await EndOfFrame();
    // During the wait the view may have been destroyed by another reload, or moved out of the grid
    // by a drag. Its place among the siblings would then mean nothing.
    if (!view || view->Object().Parent() != Storage.Object) co_return;
    TrySelectItem(view->Object().SiblingIndex());
    // Hovering scrolls the list to an item only under a pad; a new item is brought into sight under a pointer too.
    TryCenterOnChild(view->Object());
}

void HangarView::CenterOnSecondRow() {
    const int perRow = Storage.Grid->Columns;
    // Children count from zero, so the child at perRow starts the second row: with 4 columns that
    // is Child(4), and it takes at least 5 items. A single row is left where it is.
    if (Storage.Object->ChildCount() > perRow) TryCenterOnChild(Storage.Object->Child(perRow));
}

void HangarView::HighlightSlots(int slotIdx) {
    if (const auto slot = GetSlot(slotIdx)) slot->Highlight(true);
}

void HangarView::DisableSlotsHighligh() {
    for (const auto& slot : ShipSlots) slot->Highlight(false);
}

void HangarView::TrySelectItem(int siblingIdx) {
    // Cleared first, so that no item keeps the focus when the grid turns out to be empty.
    Interface::SetHovered(nullptr);
    const int count = Storage.Object->ChildCount();
    if (count == 0) {
        // Nothing left on the shelf: the pad's focus goes to the storage section instead.
        if (const auto pad = Object().Get<HangarGamepadHelper>()) return pad->UpdateStorageSection();
        return Log::Error("The hangar has no gamepad helper to take the focus");
    }
    // After the last of 5 items has gone, index 4 is clamped to 3, the new last one.
    Interface::SetHovered(Storage.Object->Child(std::clamp(siblingIdx, 0, count - 1)));
}

void HangarView::OnExitClick() {
    // An item still carried as the hangar closes (the pad's bumper leaves while the mouse holds one) is first dropped
    // as on empty space, rather than left carried over a closed hangar.
    if (const auto carried = UIDragAndDropInventoryItem::CurrentDragItem()) carried->CancelDrag();
    // Like the dropped drag above, this comes before Save, so that the record is written once
    // neither item is in between.
    Deconstructor->ReleseItem();
    Save();
    Hide();
    if (_tempNewHangar) _tempNewHangar->SetActive(false);
    MainMenu->Show();
}

}  // namespace Korvane
