#pragma once

#include "ui/hangar/workshop/BlueprintComponentsGrid.h"

namespace Engine {
class AudioClip;
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class HangarView;
class StorageItemView;

/// Takes apart the item that is dropped on it, for a share of its components, which the player picks on the bench.
class EquipmentDeconstructor : public Component {
public:
    static void Describe(Fields<EquipmentDeconstructor>& fields);

    Ref<HangarView> Hangar;
    /// The picks that are left.
    Ref<Label> CounterLabel;
    Vec2 PlacementOffset{0, 0};
    Ref<Button> ConstrutctBtn;

    /// Null while it is idle.
    Ref<StorageItemView> HeldItem() const { return _itemView; }

    /// An item without a blueprint goes back to the storage.
    void SendToDeconstruct(StorageItemView& itemView);
    /// Sends the held item, if any, back to the storage.
    void ReleseItem();
    /// Picks that are left are made at random.
    void Deconstruct();

private:
    void OnStart() override;
    void FillCells(BlueprintComponentsGrid::Components components);
    void OnComponentSelected(int componentId, Ref<ComponentCellView> cell);
    void OnGridModeChanged(BlueprintComponentsGrid::ViewMode newMode);
    void MarkRandomRecycled();
    void Reset();
    void SetItem(Ref<StorageItemView> itemView);
    void SetCounter(int i);
    void SetConstructBtnActive(bool isActive);

    /// One or the other is shown: the invitation to drop an item, or the controls for the one that is held.
    Ref<SceneObject> _idleView, _holdingView;
    Ref<AudioClip> _pickClip, _deconstructClip;

    int _counter = 0;
    Ref<StorageItemView> _itemView;
    Ref<BlueprintComponentsGrid> _componentsGrid;
};

}  // namespace Korvane
