/*
 * Edits one player's storage, blueprints, component counts and ship slots in memory, and names the
 * fields for JSON. A blueprint goes from Blueprints to CreatedBlueprints once built, and from then
 * on AddBlueprint ignores its id.
 */
#include "core/records/PlayerData.h"

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/utils/SaturatingAdd.h"
#include "core/vesklib/CollectionUtils.h"

namespace Korvane {

void PlayerData::DescribeJson(JsonFields<PlayerData>& fields) {
    fields.Add("Stats", &PlayerData::Stats);
    fields.Add("Storage", &PlayerData::Storage);
    fields.Add("Blueprints", &PlayerData::Blueprints);
    fields.Add("CreatedBlueprints", &PlayerData::CreatedBlueprints);
    fields.Add("NewBlueprints", &PlayerData::NewBlueprints);
    fields.Add("Components", &PlayerData::Components);
    fields.Add("Equipped", &PlayerData::Equipped);
    fields.Add("Materia", &PlayerData::Materia);
}

void PlayerData::RemoveFromStorage(int itemId) { CollectionUtils::RemoveFirst(Storage, itemId); }

void PlayerData::AddBlueprint(int blueprintId) {
    if (CollectionUtils::ContainsValue(CreatedBlueprints, blueprintId)) return;
    // An id is listed as new only if it was really added, so a second grant of an owned blueprint
    // does not announce it again.
    if (CollectionUtils::AddDistinct(Blueprints, blueprintId)) NewBlueprints.push_back(blueprintId);
}

void PlayerData::RemoveBlueprint(const Blueprint& blueprint) {
    CollectionUtils::RemoveFirst(Blueprints, blueprint.ItemId);
}

void PlayerData::MarkBlueprintCreated(const Blueprint& blueprint) {
    RemoveBlueprint(blueprint);
    CollectionUtils::AddDistinct(CreatedBlueprints, blueprint.ItemId);
}

void PlayerData::AddComponent(int compId, int amount) {
    // Throws for a kind outside 0 to 4, before any count changes. Spending arrives here as a
    // negative amount: 2 spent from 5 leaves 3.
    int& count = Components.at(compId);
    count = SaturatingAdd(count, amount);
}

void PlayerData::RemoveEquippedFromShip(std::span<const int> ids) {
    for (int id : ids) std::ranges::replace(Equipped, id, EmptySlot);
}

}  // namespace Korvane
