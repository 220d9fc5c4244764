#pragma once

#include "ui/hangar/cells/HangarCell.h"

namespace Engine {
class AudioClip;
class SpriteAtlas;
}  // namespace Engine

namespace Korvane {

class ShipSlot;
class UIDragAndDropInventoryItem;

/// An item that the player owns, wherever it lies in the hangar, and the rules for moving it.
///
/// The record's storage holds every item that is not fitted, even while it is carried or lies on the deconstructor. So
/// an item leaves the storage only as it is fitted or taken apart, and any save finds it in exactly one place.
class StorageItemView : public HangarCell {
public:
    static void Describe(Fields<StorageItemView>& fields);

    Ref<SceneObject> NewItemHighlight;
    bool UnderDeconstruction = false;

    /// Sent once the item is in its slot, and once it has left it.
    Signal<EquipmentPtr> RemoveItemFromStorageSignal;
    Signal<EquipmentPtr> AddItemToStorageSignal;
    Signal<Ref<StorageItemView>> OnItemReturnToInventorySignal;
    Signal<bool> OnHoverSignal;

    void Initialize(EquipmentPtr itemData) override;

    Ref<UIDragAndDropInventoryItem> Drag() const { return _drag; }
    int GetAvailableSlot() const { return Equipment->Slot().SlotIndex; }
    bool HasSlot() const { return bool(_slot); }

    /// Hands the item to a ship slot or the deconstructor. With `ignoreInventory` the record has it fitted already.
    void OnContainerAttached(Ref<SceneObject> parent, bool ignoreInventory);
    /// Fits an item of the grid, and sends any other there.
    void HandleRightClick();
    /// Puts the item into the storage grid; the view goes away if the filter hides its type.
    void ReturnToInventory();
    /// Takes the item off the ship, if it is fitted.
    void ReleaseSlot();
    /// Lays the item, without its frame, on the middle of a slot or of the deconstructor.
    void Pull(SceneObject& container);

    /// Marks the item as newly built.
    void Highlight() { NewItemHighlight->SetActive(true); }
    void Dispose();

    void OnHover(bool isOver) override;
    void OnClick() override;

private:
    bool ComparesWithFitted() const override { return !HasSlot(); }

    void AttachSlot(const SlotData& slotData, ShipSlot& slot, bool ignoreInventory);
    void OnDragStarted();
    void OnDroppedOnNothing();
    void HideCell() { Cell->Object().SetActive(false); }

    bool IsMockupRequired() const;
    void CreateMockUp(float offset, int depth);
    void DestroyMockup();

    /// What guns and engines look like on the hull, by the names of their icons.
    Ref<SpriteAtlas> _mountSprites;
    Ref<AudioClip> _pickUpClip, _fitClip, _dropClip;

    Ref<UIDragAndDropInventoryItem> _drag;
    Ref<ShipSlot> _slot;
    Ref<SceneObject> _mockUp;
};

}  // namespace Korvane
