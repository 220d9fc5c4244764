#include "core/catalogue/Items.h"

#include <algorithm>

#include "core/storage/JsonAssets.h"

namespace Korvane {

const Items& Items::Instance() { return LoadCatalogue<Items>("items"); }

EquipmentPtr Items::GetById(int itemId) const {
    const auto item = std::ranges::find(Equipments, itemId, &ShipEquipment::Id);
    return item == Equipments.end() ? nullptr : *item;
}

}  // namespace Korvane
