#pragma once

#include <span>
#include <vector>

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/ShipEquipment.h"
#include "core/records/PlayerData.h"

namespace Korvane::Core::Lobby::PlayeDataLocation {

struct ComponentAmountChangeInfo {
    int Id = 0;
    /// The count after the change.
    int Total = 0;
    /// Negative when spent.
    int Diff = 0;
};

struct EquippedPair {
    int SlotId = 0;
    /// Null empties the slot.
    EquipmentPtr Equipment;
};

/// The player's data as the hangar, the level and the rewards see it, whichever the mode. Only Save() saves.
class PlayerDataFasade {
public:
    virtual ~PlayerDataFasade() = default;

    virtual void SetCurrentPlayerIndex(int /*idx*/) {}

    PlayerData::Slots& GetEquipped() const { return GetCurrentPlayerData().Equipped; }
    virtual void SetEquipped(std::span<const EquippedPair> equip) = 0;
    AttributeTable<float>& GetStats() const { return GetCurrentPlayerData().Stats; }

    std::vector<int> GetStorage() const { return GetCurrentPlayerData().Storage; }
    virtual void AddEquipmentToStorage(const EquipmentPtr& equipment);
    virtual void RemoveEquipmentFromStorage(const EquipmentPtr& equipment);
    /// Goes by the id alone, so it also serves for an item that the mode does not know.
    void MoveEquippedToStorage(int slotIndex);

    /// Spending has no lower limit: check first.
    virtual const ComponentCounts& GetComponents() const = 0;
    virtual void AddComponent(int /*compId*/, int /*amount*/) {}
    virtual void SpendComponent(int /*compId*/, int /*amount*/) {}

    virtual int GetMateria() const = 0;
    virtual void AddMateria(int /*value*/) {}
    virtual void SpendMateria(int /*value*/) {}

    virtual void MarkBlueprintCreated(const Blueprint& /*currentBlueprint*/) {}
    virtual std::vector<int> GetBlueprints() const = 0;
    virtual std::vector<int> GetCreatedBlueprints() const = 0;

    virtual void Save() = 0;

    Signal<ComponentAmountChangeInfo> OnComponentsAmountChangedSignal;
    Signal<> OnCurrentPlayedIdxChangedSignal;
    /// Carries the new amount.
    Signal<int> OnMateriaAmountChangedSignal;

protected:
    virtual PlayerData& GetCurrentPlayerData() const = 0;
};

}  // namespace Korvane::Core::Lobby::PlayeDataLocation

namespace Korvane {
using Core::Lobby::PlayeDataLocation::ComponentAmountChangeInfo;
using Core::Lobby::PlayeDataLocation::EquippedPair;
using Core::Lobby::PlayeDataLocation::PlayerDataFasade;
}  // namespace Korvane
