#pragma once

#include "core/player/PlayerDataFasade.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {

/// The player's data in the arena's record. The arena has items only: no components, materia or blueprints.
class ArenaPlayerDataFasade final : public PlayerDataFasade {
public:
    /// Replaces the whole fitting: a slot that is not named is emptied.
    void SetEquipped(std::span<const EquippedPair> equip) override;
    void AddEquipmentToStorage(const EquipmentPtr& equipment) override;
    void RemoveEquipmentFromStorage(const EquipmentPtr& equipment) override;

    const ComponentCounts& GetComponents() const override { return NoComponents; }
    int GetMateria() const override { return 0; }
    std::vector<int> GetBlueprints() const override { return {}; }
    std::vector<int> GetCreatedBlueprints() const override { return {}; }

    void Save() override;

private:
    static constexpr ComponentCounts NoComponents{};

    PlayerData& GetCurrentPlayerData() const override;
};

}  // namespace Korvane::Core::Lobby::PlayeDataLocation
