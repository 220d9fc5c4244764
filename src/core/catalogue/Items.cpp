#include "core/catalogue/Items.h"

#include <algorithm>

#include "core/catalogue/CatalogueFile.h"
#include "core/records/PlayerData.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace Korvane {

const Items& Items::Instance() { return CatalogueFile::Cached(&Items::Load); }

Items Items::Load() {
    Items items;
    auto file = CatalogueFile::Open(AssetPath, [](const JsonReader& entry, std::size_t) {
        const auto data = entry.Member("_data");
        const auto key = data ? data->Member("NameKey") : std::nullopt;
        return fmt::format("item '{}'", key ? key->String() : "");
    });
    if (!file) return items;
    for (auto& [index, item] : file->Read<EquipmentPtr>("Equipments")) {
        // An item without its picture still works, and is kept: the player may own it.
        const std::string& picture = item->Slot().Sprite;
        if (!Sprite::Exists(picture)) {
            file->Report("Equipments", index, fmt::format("there is no picture '{}'", picture),
                         fmt::format("$.Equipments[{}]._data.Slot.Sprite", index));
        }
        // Nor one for a slot that the ship does not have, which nothing would ever fit.
        const int slot = item->Slot().SlotIndex;
        if (slot < 0 || slot >= PlayerData::SlotCount) {
            file->Report("Equipments", index,
                         fmt::format("slot {}, where slots go from 0 to {}", slot, PlayerData::SlotCount - 1),
                         fmt::format("$.Equipments[{}]._data.Slot.SlotIndex", index));
        }
        // Nor without its template, which only a ship that flies with it needs; that ship's level would not load.
        const std::string prefab = "Equipment/" + item->Slot().PrefabName;
        if (!ContentFiles::Exists(prefab + Template::Extension)) {
            file->Report("Equipments", index, fmt::format("there is no template '{}'", prefab),
                         fmt::format("$.Equipments[{}]._data.Slot.PrefabName", index));
        }
        items.Equipments.push_back(std::move(item));
    }
    items.Whole = !file->LeftOut();
    return items;
}

EquipmentPtr Items::GetById(int itemId) const {
    const auto item = std::ranges::find(Equipments, itemId, &ShipEquipment::Id);
    return item == Equipments.end() ? nullptr : *item;
}

}  // namespace Korvane
