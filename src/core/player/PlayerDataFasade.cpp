#include "core/player/PlayerDataFasade.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {

void PlayerDataFasade::AddEquipmentToStorage(const EquipmentPtr& equipment) {
    if (equipment) GetCurrentPlayerData().AddToStorage(equipment->Id());
}

void PlayerDataFasade::RemoveEquipmentFromStorage(const EquipmentPtr& equipment) {
    if (equipment) GetCurrentPlayerData().RemoveFromStorage(equipment->Id());
}

}  // namespace Korvane::Core::Lobby::PlayeDataLocation
