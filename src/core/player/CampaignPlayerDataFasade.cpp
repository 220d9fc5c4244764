/*
 * Applies changes to the campaign record of the current player index, then signals the components,
 * materia or index that changed. Nothing reaches the save until Save() is called.
 */
#include "core/player/CampaignPlayerDataFasade.h"

#include "core/records/SaveData.h"
#include "core/utils/SaturatingAdd.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {

void CampaignPlayerDataFasade::SetCurrentPlayerIndex(int idx) {
    // Choosing the same player again sends no signal.
    if (idx == _currentPlayerIdx) return;
    _currentPlayerIdx = idx;
    OnCurrentPlayedIdxChangedSignal.Dispatch();
}

void CampaignPlayerDataFasade::SetEquipped(std::span<const EquippedPair> equip) {
    for (const auto& [slot, item] : equip) GetEquipped().at(slot) = item ? item->Id() : PlayerData::EmptySlot;
}

void CampaignPlayerDataFasade::AddComponent(int compId, int amount) {
    GetCurrentPlayerData().AddComponent(compId, amount);
    // The total is read back after the change, while the difference is the amount asked for.
    OnComponentsAmountChangedSignal.Dispatch({compId, GetComponents()[compId], amount});
}

void CampaignPlayerDataFasade::AddMateria(int value) {
    // A sum beyond the range of int stays at the limit instead of overflowing.
    GetCurrentPlayerData().Materia = SaturatingAdd(GetMateria(), value);
    OnMateriaAmountChangedSignal.Dispatch(GetMateria());
}

void CampaignPlayerDataFasade::MarkBlueprintCreated(const Blueprint& currentBlueprint) {
    GetCurrentPlayerData().MarkBlueprintCreated(currentBlueprint);
}

void CampaignPlayerDataFasade::Save() { SaveData::Save(); }

PlayerData& CampaignPlayerDataFasade::GetCurrentPlayerData() const {
    // Looked up on every call, so a new index takes effect at once.
    return SaveData::Instance().GetPlayerData(_currentPlayerIdx);
}

}  // namespace Korvane::Core::Lobby::PlayeDataLocation
