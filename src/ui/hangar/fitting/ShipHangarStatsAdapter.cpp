/*
 * Sums an attribute over the fitted slots afresh on each call, so a change of items needs no
 * notice here.
 */
#include "ui/hangar/fitting/ShipHangarStatsAdapter.h"

#include "core/settings/GameSettings.h"
#include "ui/hangar/fitting/ShipSlot.h"

namespace Korvane {

float ShipHangarStatsAdapter::GetStat(ShipIngameAttribute attr) const {
    float sum = 0;
    for (const auto& slot : _shipSlots) {
        if (slot->HasEquipment()) sum += slot->Equipment()->ValueOf(attr);
    }
    // Only the sum is scaled: a default of 100, items of 2 and 3 and a scale of 10 give 150.
    return GetDefaultValue(attr) + sum * GameSettings::GetHangarScaleForAttribute(attr);
}

float ShipHangarStatsAdapter::GetDefaultValue(ShipIngameAttribute attr) const {
    // One fitted item that replaces the gun is enough.
    if (attr == ShipIngameAttribute::Attack && DefaultGunReplaced()) return 0;
    return GameSettings::GetDefaultAttributeValue(attr);
}

bool ShipHangarStatsAdapter::DefaultGunReplaced() const {
    return std::ranges::any_of(_shipSlots, [](const auto& slot) {
        return slot->HasEquipment() && slot->Equipment()->ShouldReplaceDefaultGun();
    });
}

}  // namespace Korvane
