#include "core/catalogue/BlueprintsDatabase.h"

#include <algorithm>

#include "core/storage/JsonAssets.h"

namespace Korvane {

void Blueprint::BlueprintComponent::DescribeJson(JsonFields<BlueprintComponent>& fields) {
    fields.Add("Id", &BlueprintComponent::Id);
    fields.Add("Position", &BlueprintComponent::Position);
}

void Blueprint::DescribeJson(JsonFields<Blueprint>& fields) {
    fields.Add("ItemId", &Blueprint::ItemId);
    fields.Add("UnlockLevel", &Blueprint::UnlockLevel);
    fields.Add("Components", &Blueprint::Components);
}

const BlueprintsDatabase& BlueprintsDatabase::Instance() { return LoadCatalogue<BlueprintsDatabase>("blueprints"); }

void BlueprintsDatabase::DescribeJson(JsonFields<BlueprintsDatabase>& fields) {
    fields.Add("Blueprints", &BlueprintsDatabase::Blueprints);
}

const Blueprint* BlueprintsDatabase::GetByItemId(int id) const {
    const auto blueprint = std::ranges::find(Blueprints, id, &Blueprint::ItemId);
    return blueprint == Blueprints.end() ? nullptr : &*blueprint;
}

std::vector<const Blueprint*> BlueprintsDatabase::GetByUnlockLevel(int idx) const {
    std::vector<const Blueprint*> unlocked;
    for (const Blueprint& blueprint : Blueprints) {
        if (blueprint.UnlockLevel == idx) unlocked.push_back(&blueprint);
    }
    return unlocked;
}

}  // namespace Korvane
