/*
 * Moves items in and out of storage by id, on the data that the mode's GetCurrentPlayerData()
 * supplies; null equipment changes nothing.
 */
#include "core/player/PlayerDataFasade.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {

void PlayerDataFasade::AddEquipmentToStorage(const EquipmentPtr& equipment) {
    if (equipment) GetCurrentPlayerData().AddToStorage(equipment->Id());
}

void PlayerDataFasade::RemoveEquipmentFromStorage(const EquipmentPtr& equipment) {
    if (equipment) GetCurrentPlayerData().RemoveFromStorage(equipment->Id());
}

void PlayerDataFasade::MoveEquippedToStorage(int slotIndex) {
    // Empties the slot and keeps its old id in one step; an empty slot stores nothing.
    const int id = std::exchange(GetEquipped().at(slotIndex), PlayerData::EmptySlot);
    if (id != PlayerData::EmptySlot) GetCurrentPlayerData().AddToStorage(id);
}

}  // namespace Korvane::Core::Lobby::PlayeDataLocation
