/*
 * Translates between equipment objects and the wrapper ids that the arena's record keeps. Each
 * change looks up the item's wrapper through FindWrapper, then writes that wrapper's id into the
 * player data held by the shared ArenaProgress service. The changes stay in memory until Save is
 * called.
 */
#include "flow/arena/ArenaPlayerDataFasade.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "flow/arena/ArenaProgress.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {
namespace {

ArenaProgress& Progress() { return Service<ArenaProgress>(); }

bool HasAllAttributes(const ShipEquipment& item, const GeneratedEquipmentWrapper& wrapper) {
    return std::ranges::all_of(wrapper.Attributes, [&](const AttributeContainer& rolled) {
        return std::ranges::any_of(item.IngameAttributes(), [&](const auto& own) { return own.Equals(rolled); });
    });
}

/// The wrapper that gave the item out; for an item from anywhere else, the one that it resembles.
GeneratedEquipmentPtr FindWrapper(const EquipmentPtr& item) {
    if (!item) return nullptr;

    std::vector<GeneratedEquipmentPtr> candidates;
    // Ownership wins over likeness, so the whole list is searched for an owner before a candidate
    // is considered. A candidate has the item's RefId and the same number of attributes.
    for (const GeneratedEquipmentPtr& wrapper : Progress().GetEquipment()) {
        if (wrapper->Owns(*item)) return wrapper;
        if (wrapper->RefId == item->Id() && wrapper->Attributes.size() == item->IngameAttributes().size()) {
            candidates.push_back(wrapper);
        }
    }
    // A lone candidate is accepted without comparing attributes; of several, the first whose
    // rolled attributes are all found on the item is taken.
    for (const GeneratedEquipmentPtr& wrapper : candidates) {
        if (candidates.size() == 1 || HasAllAttributes(*item, *wrapper)) return wrapper;
    }
    Log::Error("No GeneratedEquipmentWrapper found for equip {}", item->ToString());
    return nullptr;
}

}  // namespace

void ArenaPlayerDataFasade::SetEquipped(std::span<const EquippedPair> equip) {
    PlayerData::Slots ids;
    ids.fill(PlayerData::EmptySlot);
    for (const auto& [slot, item] : equip) {
        // A slot whose item is null or has no wrapper stays empty.
        if (const auto wrapper = FindWrapper(item)) ids.at(slot) = wrapper->Id;
    }
    GetCurrentPlayerData().SetEquippedOnShip(ids);
}

void ArenaPlayerDataFasade::AddEquipmentToStorage(const EquipmentPtr& equipment) {
    if (const auto wrapper = FindWrapper(equipment)) GetCurrentPlayerData().AddToStorage(wrapper->Id);
}

void ArenaPlayerDataFasade::RemoveEquipmentFromStorage(const EquipmentPtr& equipment) {
    if (const auto wrapper = FindWrapper(equipment)) GetCurrentPlayerData().RemoveFromStorage(wrapper->Id);
}

void ArenaPlayerDataFasade::Save() { Progress().Save(); }

PlayerData& ArenaPlayerDataFasade::GetCurrentPlayerData() const { return Progress().GetPlayerData(); }

}  // namespace Korvane::Core::Lobby::PlayeDataLocation
