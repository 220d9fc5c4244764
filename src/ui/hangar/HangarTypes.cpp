/*
 * Registers the hangar's component types with the type registry in a single call, grouped by the
 * part of the screen that they serve.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/cells/StorageTooltip.h"
#include "ui/hangar/cells/StorageTooltipField.h"
#include "ui/hangar/fitting/HangarStatsView.h"
#include "ui/hangar/fitting/ShipSlot.h"
#include "ui/hangar/storage/StorageItemView.h"
#include "ui/hangar/storage/UIDragAndDropInventoryItem.h"
#include "ui/hangar/systems/UIHangar.h"
#include "ui/hangar/systems/UIHangarSystem.h"
#include "ui/hangar/workshop/BlueprintManager.h"
#include "ui/hangar/workshop/ComponentsStockView.h"
#include "ui/hangar/workshop/EquipmentDeconstructor.h"
#include "ui/hangar/workshop/HangarBlueprintView.h"
#include "ui/hangar/workshop/HangarBlueprintsNotification.h"
#include "ui/hangar/workshop/MateriaSpender.h"

namespace Korvane {

// A new component of the hangar joins the group it belongs to, with its header among the includes.
// HangarView's nested StorageParent and FilterTab are plain structures held in its fields, so they
// are not listed. Neither are the gamepad helpers, such as the HangarGamepadHelper that HangarView
// looks up on its own object.
void RegisterHangarTypes(TypeRegistry& types) {
    types.Add<HangarView, ShipSlot, HangarStatsView>();
    types.Add<EquipmentCell, HangarCell, EquipmentTooltip, StorageTooltip, StorageTooltipField>();
    types.Add<StorageItemView, UIDragAndDropInventoryItem>();
    types.Add<HangarScroll, CustomUICenterOnChild, HanagrUIKeyNavigation, EmptyListHint>();
    types.Add<BlueprintManager, HangarBlueprintView, HangarBlueprintsNotification>();
    types.Add<BlueprintComponentsGrid, ComponentCellView, EquipmentDeconstructor>();
    types.Add<ComponentsStockView, ComponentStock, MateriaSpender>();
    types.Add<UIHangar, UIHangarSystem, UIHangarWeaponButton>();
}

}  // namespace Korvane
