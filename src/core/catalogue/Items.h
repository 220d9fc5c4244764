#pragma once

#include <vector>

#include "core/catalogue/ShipEquipment.h"

namespace Korvane {

/// The equipment catalogue. It never changes once loaded.
struct Items {
    /// From the text asset "items"; empty if there is none.
    static const Items& Instance();
    static constexpr const char* AssetPath = "items";

    static void DescribeJson(JsonFields<Items>& fields) { fields.Add("Equipments", &Items::Equipments); }

    /// The first item with that id, or null.
    EquipmentPtr GetById(int itemId) const;

    std::vector<EquipmentPtr> Equipments;
    /// False when an item of the file could not be read, and was told of and left out.
    bool Whole = true;

private:
    static Items Load();
};

}  // namespace Korvane
