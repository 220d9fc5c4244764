#pragma once

#include "core/Prelude.h"
#include "core/catalogue/ShipEquipment.h"

namespace Engine {
class Tweener;
}

namespace Korvane {

class StorageItemView;

/// One of the places on the ship that an item can be fitted to. Its parent is the drawing of the ship.
class ShipSlot : public Component {
public:
    static void Describe(Fields<ShipSlot>& fields);

    /// The slot index that an item must name to fit here.
    int Index = 0;
    Ref<Tweener> HighlightTween;
    Ref<StorageItemView> EquipmentView;
    Signal<> ItemChangedSignal;

    bool IsDefaltGunSlot() const { return Index == ShipEquipment::DefaultGunIndex; }
    bool HasEquipment() const { return bool(EquipmentView); }
    /// Null while it is empty.
    EquipmentPtr Equipment() const;

    /// An item that is already here goes to the storage first.
    void Attach(StorageItemView& newItem);
    void Detach();
    /// Marks the slot as the place to drop an item.
    void Highlight(bool isActive);
    void DestoryItem();

private:
    void OnItemHover(bool isOver);
    void SetItem(Ref<StorageItemView> item);

    Ref<Tweener> _hoverTween;
    /// Says what kind of item is wanted, while there is none.
    Ref<SceneObject> _emptyMark;
};

}  // namespace Korvane
