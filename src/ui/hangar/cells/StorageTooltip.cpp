/*
 * Gives each attribute row two numbers, the shown item's and the fitted one's. The fitted side
 * comes from the slot that the item's own slot index names; without such a slot, or with an empty
 * one, only GetDefaultValue is left.
 */
#include "ui/hangar/cells/StorageTooltip.h"

#include "core/settings/GameSettings.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/fitting/ShipSlot.h"

namespace Korvane {

void StorageTooltip::Describe(Engine::Fields<StorageTooltip>& fields) {
    fields.Include<EquipmentTooltip>();
    fields.Add("Hangar", &StorageTooltip::Hangar);
}

float StorageTooltip::GetDefaultValue(ShipIngameAttribute attr, Ref<ShipSlot> shipSlot) {
    const bool hasOwnGun = shipSlot && shipSlot->IsDefaltGunSlot() && !shipSlot->HasEquipment();
    return attr == ShipIngameAttribute::Attack && hasOwnGun ? GameSettings::GetDefaultAttributeValue(attr) : 0;
}

void StorageTooltip::FillFields(const ShipEquipment& equipment) {
    const auto shipSlot = Hangar->GetSlot(equipment.Slot().SlotIndex);
    const EquipmentPtr fitted = shipSlot ? shipSlot->Equipment() : nullptr;
    for (const ShipIngameAttribute attribute : AllAttributes()) {
        const bool fittedHasIt = fitted && fitted->HasAttribute(attribute);
        // An attribute that only the fitted item has still gets a row, so that a swap's loss is
        // seen too.
        if (!equipment.HasAttribute(attribute) && !fittedHasIt) continue;
        const float scale = GameSettings::GetHangarScaleForAttribute(attribute);
        const float current = GetDefaultValue(attribute, shipSlot) + (fitted ? scale * fitted->ValueOf(attribute) : 0);
        // Against an empty slot a cooldown of 5 meets a current value of 0 and keeps the better
        // colour.
        AddAttributeRow(attribute, scale * equipment.ValueOf(attribute), current, _ignoreCurrent,
                        !fitted && !_ignoreCurrent);
    }
}

}  // namespace Korvane
