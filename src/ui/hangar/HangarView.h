#pragma once

#include <vector>

#include "core/catalogue/ShipEquipment.h"
#include "core/services/ComponentSingleton.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "ui/dialogs/MenuBase.h"
#include "ui/hangar/fitting/ShipHangarStatsAdapter.h"
#include "ui/hangar/storage/ListControls.h"

namespace Korvane {

class BlueprintManager;
class EquipmentDeconstructor;
class HangarStatsView;
class ShipSlot;
class StorageItemView;

/// The screen on which the ship is fitted, in the campaign and in the arena. It shows what the mode's player data holds
/// and saves every change at once.
class HangarView : public MenuBase, public ComponentSingleton<HangarView> {
public:
    /// The list of items that are not fitted.
    struct StorageParent {
        static void Describe(Fields<StorageParent>& fields) { fields.Add("Object", &StorageParent::Object); }

        void Initialize();
        void Reposition() const { Grid->Reposition(); }
        void ResetScroll() const { Scroll->ResetPosition(); }

        Ref<SceneObject> Object;
        Ref<Engine::Grid> Grid;
        Ref<ScrollView> Scroll;
    };

    static void Describe(Fields<HangarView>& fields);

    Ref<SceneObject> StorageItemSample;
    /// Holds an item while it is carried.
    Ref<SceneObject> TransitionParent;
    std::vector<Ref<HangarStatsView>> StatViews;
    /// Shown when the hangar is left.
    Ref<MenuBase> MainMenu;
    Ref<BlueprintManager> BlueprintView;
    Ref<EquipmentDeconstructor> Deconstructor;
    std::vector<Ref<ShipSlot>> ShipSlots;
    StorageParent Storage;
    /// `None` shows every type.
    EquipmentType CurrentStorageFilter = EquipmentType::None;

    static EquipmentPtr GetEquipmentById(int id);
    /// Null if there is none.
    Ref<ShipSlot> GetSlot(int index) const;
    Ref<HangarStatsView> GetStatView(ShipIngameAttribute attr) const;

    /// Writes what the slots hold into the player's data, and saves that.
    void Save();
    /// Both save the storage and the slots together, once the item has moved between them: so no saved record ever
    /// holds an item in both places, or in neither.
    void AddItemToStorage(const EquipmentPtr& item);
    void RemoveItemFromStorage(const EquipmentPtr& item);

    /// Stores an item that has just been built, and marks it as new.
    void AddNewEquipment(int itemId);
    void RemoveNewlyHighlight(int id);
    /// Reloads the grid with a filter that shows the item.
    void SetFocusToItem(int itemId);

    bool PassesFilter(const ShipEquipment& item) const;
    void SetStorageFilter(EquipmentType t);
    void SetFilterAll() { SetStorageFilter(EquipmentType::None); }
    void SetFilterGuns() { SetStorageFilter(EquipmentType::Gun); }
    void SetFilterEngines() { SetStorageFilter(EquipmentType::Engine); }
    void SetFilterReactors() { SetStorageFilter(EquipmentType::Reactor); }
    void SetFilterSystems() { SetStorageFilter(EquipmentType::System); }
    void SetFilterArmor() { SetStorageFilter(EquipmentType::Armor); }
    void ReloadStorage();

    void HighlightSlots(int slotIdx);
    void DisableSlotsHighligh();

    /// All types share one grid.
    void RepositionColumn(EquipmentType) { Storage.Reposition(); }
    void Scroll(float delta) { Storage.Scroll->Scroll(delta); }
    /// Puts the focus on the item at that place of the grid, or on the nearest one; with the grid empty, on the
    /// storage section.
    void TrySelectItem(int siblingIdx);
    void TryCenterOnChild(const SceneObject& t) { _centerHelper.CenterOn(t); }

    void OnExitClick();

private:
    /// A filter's tab, to be lit when the filter changes without a click.
    struct FilterTab {
        static void Describe(Fields<FilterTab>& fields);

        EquipmentType Type = EquipmentType::None;
        Ref<Toggle> Tab;
    };

    void OnStart() override;
    void Initialize();
    void StoreMisfits();
    void InitStats();
    void RefreshStats();
    void InitShipSlots();

    StorageItemView& LoadStorageItem(const EquipmentPtr& itemData, Ref<SceneObject> parent);
    void ClearStorage();
    void LoadStorage();
    /// Those that the record counts as stored, but that are carried or lie on the deconstructor.
    std::vector<EquipmentPtr> ItemsOutOfGrid() const;
    Routine SelectAtEndOfFrame(Ref<StorageItemView> view);
    void CenterOnSecondRow();

    /// Optional: closed along with the hangar.
    Ref<SceneObject> _tempNewHangar;
    std::vector<FilterTab> _filterTabs;

    /// Built during this visit, and still marked.
    std::vector<int> _newStorageItems;
    ShipHangarStatsAdapter _shipHangarStatsAdapter;
    CenterOnHelper _centerHelper;
};

}  // namespace Korvane
