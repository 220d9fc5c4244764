#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/catalogue/AttributeTable.h"
#include "core/records/ComponentCounts.h"

namespace Korvane {

struct Blueprint;

/// One player's inventory. The lists hold item ids: the catalogue's in the campaign, generated items' in the arena.
struct PlayerData {
    static constexpr int EmptySlot = -1;
    static constexpr int SlotCount = 8;
    /// The id of the item in each of the ship's slots.
    using Slots = std::array<int, SlotCount>;

    PlayerData() { ResetEquippedOnShip(); }

    static void DescribeJson(JsonFields<PlayerData>& fields);

    void AddToStorage(int itemId) { Storage.push_back(itemId); }
    /// Takes out one item with that id, if there is any.
    void RemoveFromStorage(int itemId);
    void ResetStorage() { Storage.clear(); }

    /// Grants a blueprint, as new, unless it is owned or has been built.
    void AddBlueprint(int blueprintId);
    void RemoveBlueprint(const Blueprint& blueprint);
    void MarkBlueprintCreated(const Blueprint& blueprint);
    void ClearNewBlueprints() { NewBlueprints.clear(); }
    bool HasNewBlueprints() const { return !NewBlueprints.empty(); }

    /// Counts have no lower limit: check before spending. An unknown kind throws.
    void AddComponent(int compId, int amount);
    void SpendComponent(int compId, int amount) { AddComponent(compId, -amount); }

    void SetEquippedOnShip(const Slots& ids) { Equipped = ids; }
    void RemoveEquippedFromShip(std::span<const int> ids);
    void ResetEquippedOnShip() { Equipped.fill(EmptySlot); }

    bool operator==(const PlayerData&) const = default;

    AttributeTable<float> Stats{{ShipIngameAttribute::Health, 0.f},
                                {ShipIngameAttribute::Attack, 0.f},
                                {ShipIngameAttribute::Velocity, 0.f},
                                {ShipIngameAttribute::Shield, 0.f},
                                {ShipIngameAttribute::MaxSpeed, 0.f}};
    std::vector<int> Storage;
    /// Owned and not yet built.
    std::vector<int> Blueprints;
    std::vector<int> CreatedBlueprints;
    /// Unlocked since the player last looked.
    std::vector<int> NewBlueprints;
    ComponentCounts Components{5, 5, 6, 5, 6};
    Slots Equipped{};
    int Materia = 0;
};

}  // namespace Korvane
