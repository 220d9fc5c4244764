#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/catalogue/ShipIngameAttribute.h"

namespace Korvane {

class ShipSlot;

/// Works out the attributes of the ship as it is fitted, in the hangar's units.
class ShipHangarStatsAdapter {
public:
    explicit ShipHangarStatsAdapter(std::vector<Ref<ShipSlot>> shipSlots = {}) : _shipSlots(std::move(shipSlots)) {}

    float GetStat(ShipIngameAttribute attr) const;

private:
    float GetDefaultValue(ShipIngameAttribute attr) const;
    bool DefaultGunReplaced() const;

    std::vector<Ref<ShipSlot>> _shipSlots;
};

}  // namespace Korvane
