/*
 * Moves an item between the storage list, a ship slot and the deconstructor, by dragging or by
 * right click. Both ways meet in AttachSlot and ReturnToInventory, which pass the change on to the
 * slot and send the signals that take the item out of the storage or put it back. A fitted item
 * may also have a mock-up, a second picture on the drawing of the ship, which lives as long as the
 * item stays in the slot. _slot and _mockUp are therefore set and cleared together with the slot's
 * own link.
 */
#include "ui/hangar/storage/StorageItemView.h"

#include "core/utils/WidgetUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/pictures/SpriteAtlas.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/fitting/ShipSlot.h"
#include "ui/hangar/storage/UIDragAndDropInventoryItem.h"
#include "ui/hangar/workshop/EquipmentDeconstructor.h"

namespace Korvane {
namespace {

constexpr float RightClickPause = 0.25f;

/// The drawing of the ship is measured, like an item's offset, in hundredths of a battlefield unit.
constexpr float DrawingUnitsPerPixel = 100 * InterfaceRoot::UnitsPerPixel;

/// Shared by all items, since a fitted item's neighbour slides under the pointer.
struct LastRightClick {
    // Lets the first click through as soon as the clock is above 0.
    float Time = -RightClickPause;
};

}  // namespace

void StorageItemView::Describe(Fields<StorageItemView>& fields) {
    fields.Include<HangarCell>();
    fields.Add("NewItemHighlight", &StorageItemView::NewItemHighlight);
    fields.Add("_mountSprites", &StorageItemView::_mountSprites);
    fields.Add("_pickUpClip", &StorageItemView::_pickUpClip);
    fields.Add("_fitClip", &StorageItemView::_fitClip);
    fields.Add("_dropClip", &StorageItemView::_dropClip);
}

void StorageItemView::Initialize(EquipmentPtr itemData) {
    HangarCell::Initialize(std::move(itemData));
    Object().SetName(Equipment->NameKey());
    Object().SetActive(true);
    _drag = Object().Get<UIDragAndDropInventoryItem>();
    _drag->OnContainerAttachedSignal.AddListener(
        this, [this](Ref<SceneObject> container) { OnContainerAttached(container, false); });
    _drag->ItemReturntToIventortySignal.AddListener(this, &StorageItemView::OnDroppedOnNothing);
    _drag->OnDragStartSignal.AddListener(this, &StorageItemView::OnDragStarted);
}

void StorageItemView::OnContainerAttached(Ref<SceneObject> parent, bool ignoreInventory) {
    if (const auto deconstructor = parent->Get<EquipmentDeconstructor>()) {
        InterfaceRoot::PlaySound(*this, _dropClip);
        return deconstructor->SendToDeconstruct(*this);
    }
    // A container that is no deconstructor must have a ShipSlot. If the item has no data for that
    // slot's index, it goes back as if dropped on nothing.
    ShipSlot& slot = *parent->Get<ShipSlot>();
    const SlotData* slotData = Equipment->SlotById(slot.Index);
    slotData ? AttachSlot(*slotData, slot, ignoreInventory) : OnDroppedOnNothing();
}

void StorageItemView::HandleRightClick() {
    if (_drag->IsCarried()) return;
    HangarView& hangar = *HangarView::Instance();
    if (HasSlot() || UnderDeconstruction) {
        InterfaceRoot::PlaySound(*this, _dropClip);
        ReturnToInventory();
        // ReturnToInventory may have disposed of the item when the filter hides it; its sibling
        // index is then of no use, and the selection goes to the first place.
        hangar.TrySelectItem(Object().IsDoomed() ? 0 : Object().SiblingIndex());
    } else if (const auto slot = hangar.GetSlot(GetAvailableSlot())) {
        // Read before attaching, which takes the item out of the list. Afterwards the same index
        // means the next item: when number 3 leaves, the old number 4 is selected.
        const int place = Object().SiblingIndex();
        AttachSlot(Equipment->Slot(), *slot, false);
        hangar.RepositionColumn(Equipment->Type());
        hangar.TrySelectItem(place);
    }
}

void StorageItemView::ReturnToInventory() {
    ReleaseSlot();
    UnderDeconstruction = false;
    // The item has left its slot by now, so the storage counts it even if the filter keeps its
    // cell out of the list.
    if (HangarView::Instance()->PassesFilter(*Equipment)) {
        Cell->Object().SetActive(true);
        _drag->ReturnToInventory();
    } else {
        Dispose();
    }
    OnItemReturnToInventorySignal.Dispatch(this);
}

void StorageItemView::ReleaseSlot() {
    if (!HasSlot()) return;
    // _slot is cleared before Detach runs, because Detach sends ItemChangedSignal and its
    // listeners should not find the old link.
    std::exchange(_slot, nullptr)->Detach();
    DestroyMockup();
    AddItemToStorageSignal.Dispatch(Equipment);
}

void StorageItemView::Pull(SceneObject& container) {
    Object().SetParent(container, Keep::LocalPose);
    Object().SetLocalPosition({0, 0});
    HideCell();
    if (const auto pop = Object().Get<ScaleTweener>()) pop->Restart();
}

void StorageItemView::Dispose() {
    // The mock-up is a child of the ship's drawing, not of this object, and would outlive it.
    // After ReleaseSlot there is none left, and the call does nothing.
    DestroyMockup();
    RemoveFromList(Object());
}

void StorageItemView::OnHover(bool isOver) {
    OnHoverSignal.Dispatch(isOver);
    // A fitted item shows no frame and lights no slot, but the end of a hover still goes on: the
    // item may have been fitted under the pointer, with both already lit.
    if (HasSlot() && isOver) return;
    HangarCell::OnHover(isOver);

    // The hangar itself puts the focus on a new item, so the mark has to last until the focus moves on.
    if (!isOver && NewItemHighlight->IsActiveSelf()) {
        NewItemHighlight->SetActive(false);
        HangarView::Instance()->RemoveNewlyHighlight(Equipment->Id());
    }
}

void StorageItemView::OnClick() {
    float& lastTime = State<LastRightClick>().Time;
    // An ignored click does not restart the pause: after one at 10.0, a click at 10.2 is dropped
    // and one at 10.3 counts.
    if (!Input::KeyUp(KeyCode::Mouse1) || Time::Now() - lastTime <= RightClickPause) return;
    lastTime = Time::Now();
    HandleRightClick();
}

void StorageItemView::AttachSlot(const SlotData& slotData, ShipSlot& slot, bool ignoreInventory) {
    // Sends the previous item back first, and tells the slot's listeners before _slot is set here.
    slot.Attach(*this);
    _slot = slot;
    Pull(slot.Object());
    // With ignoreInventory the storage is not told of the fitting, yet ReleaseSlot will still add
    // the item to it later.
    if (!ignoreInventory) {
        RemoveItemFromStorageSignal.Dispatch(Equipment);
        InterfaceRoot::PlaySound(*this, _fitClip);
    }
    // Comes after Pull, which restarts the pop animation whose progress the mock-up copies. A slot
    // at depth 10 and a Z of 2 give depth 12.
    if (IsMockupRequired()) CreateMockUp(slotData.Offset, slot.Object().Get<Widget>()->Depth + slotData.Z);
}

void StorageItemView::OnDragStarted() {
    InterfaceRoot::PlaySound(*this, _pickUpClip);
    // The storage gets a fitted item back as soon as the drag starts, so a drop on another slot
    // takes it out again like any stored item.
    ReleaseSlot();
    UnderDeconstruction = false;
    HideCell();
}

void StorageItemView::OnDroppedOnNothing() {
    InterfaceRoot::PlaySound(*this, _dropClip);
    ReturnToInventory();
}

bool StorageItemView::IsMockupRequired() const {
    using enum EquipmentType;
    return !Equipment->IsType(System) && !Equipment->IsType(Armor) && !Equipment->IsType(Reactor);
}

void StorageItemView::CreateMockUp(float offset, int depth) {
    // Placed under the slot's parent, so the offset is measured on the ship's drawing and not from
    // the slot. _slot must already be set.
    _mockUp = SceneObject::Create("MockUp", _slot->Object().Parent());
    _mockUp->SetLayer(Object().Layer());
    _mockUp->SetLocalPosition({0, offset});
    const auto picture = Utils::CopyUISprite(*Icon, *_mockUp);
    picture->Depth = depth;
    // Looked up by the name of the icon's sprite; an item without a mount picture keeps the copied
    // icon at its copied size.
    if (const auto mount = _mountSprites->Find(Icon->CurrentSprite()->Name())) {
        picture->SetSprite(mount);
        picture->SetSize(picture->NaturalSize() * DrawingUnitsPerPixel);
    }
    if (const auto pop = Object().Get<ScaleTweener>()) {
        const auto copy = ScaleTweener::Begin(*_mockUp, pop->Duration, pop->To);
        copy->From = pop->From;
        copy->Ease = pop->Ease;
        copy->Curve = pop->Curve;
        // Starts the copy at the same point of the animation, so that icon and mock-up grow
        // together.
        copy->SetProgress(pop->Progress());
    }
}

void StorageItemView::DestroyMockup() {
    if (_mockUp) std::exchange(_mockUp, nullptr)->Destroy();
}

}  // namespace Korvane
