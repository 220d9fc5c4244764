/*
 * Serves the shared player interface from one campaign record, picked by the current index.
 * Spending is adding a negative amount, so both directions share one path and one signal.
 */
#pragma once

#include "core/player/PlayerDataFasade.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {

/// The player's data in the campaign's record.
class CampaignPlayerDataFasade final : public PlayerDataFasade {
public:
    void SetCurrentPlayerIndex(int idx) override;
    /// Slots that are not named keep their items.
    void SetEquipped(std::span<const EquippedPair> equip) override;

    // This reference is to the record's own counts and shows later changes, unlike the blueprint
    // lists below, which are copies.
    const ComponentCounts& GetComponents() const override { return GetCurrentPlayerData().Components; }
    void AddComponent(int compId, int amount) override;
    // Spending 2 arrives as -2, which listeners see as the difference.
    void SpendComponent(int compId, int amount) override { AddComponent(compId, -amount); }

    int GetMateria() const override { return GetCurrentPlayerData().Materia; }
    void AddMateria(int value) override;
    void SpendMateria(int value) override { AddMateria(-value); }

    void MarkBlueprintCreated(const Blueprint& currentBlueprint) override;
    std::vector<int> GetBlueprints() const override { return GetCurrentPlayerData().Blueprints; }
    std::vector<int> GetCreatedBlueprints() const override { return GetCurrentPlayerData().CreatedBlueprints; }

    void Save() override;

private:
    PlayerData& GetCurrentPlayerData() const override;

    // Change it through SetCurrentPlayerIndex(), or listeners are not told that the data is now
    // another player's.
    int _currentPlayerIdx = 0;
};

}  // namespace Korvane::Core::Lobby::PlayeDataLocation
