/*
 * Loads the blueprints from a catalogue file and finds them by item or by unlock level. Load keeps
 * an entry only if its item exists, its components are in range and no two share a cell. Whatever
 * fails is left out and clears Whole, which tells a partial catalogue from a full one. The lookups
 * return pointers into Blueprints, so these hold only while that vector is unchanged.
 */
#include "core/catalogue/BlueprintsDatabase.h"

#include <algorithm>
#include <bitset>

#include "core/catalogue/CatalogueFile.h"
#include "core/catalogue/Items.h"
#include "core/records/ComponentCounts.h"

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

const BlueprintsDatabase& BlueprintsDatabase::Instance() { return CatalogueFile::Cached(&BlueprintsDatabase::Load); }

// A blueprint of an item that does not exist, or with a component off the bench, would break the workshop; it is
// left out.
BlueprintsDatabase BlueprintsDatabase::Load() {
    BlueprintsDatabase database;
    auto file = CatalogueFile::Open(AssetPath, [](const JsonReader& entry, std::size_t) {
        // This names an entry from its raw JSON, where ItemId may be absent; the text then says
        // item 0.
        const auto item = entry.Member("ItemId");
        return fmt::format("the blueprint of item {}", item ? item->Int() : 0);
    });
    if (!file) return database;
    // A component's Id must be an index into ComponentCounts, so the size of that type sets the
    // limit: with 5 kinds, 4 would be the highest Id.
    constexpr int kinds = std::tuple_size_v<ComponentCounts>;
    // The index comes from the reader, not from a counter here, and goes into both the report and
    // the path to the faulty entry.
    for (auto& [index, blueprint] : file->Read<Blueprint>("Blueprints")) {
        const std::string at = fmt::format("$.Blueprints[{}]", index);
        if (!Items::Instance().GetById(blueprint.ItemId)) {
            // When an item could not be read, that was told, and its blueprint goes with it without a second error.
            if (Items::Instance().Whole) {
                file->Report("Blueprints", index, fmt::format("there is no item {}", blueprint.ItemId), at + ".ItemId");
            }
            database.Whole = false;
            continue;
        }
        const auto& parts = blueprint.Components;
        // The search stops at the first bad component, so a blueprint gets one report however many
        // are wrong.
        const auto misplaced = std::ranges::find_if(parts, [](const Blueprint::BlueprintComponent& part) {
            return part.Id < 0 || part.Id >= kinds || part.Position < 0 || part.Position >= Blueprint::CellCount;
        });
        if (misplaced != parts.end()) {
            file->Report("Blueprints", index,
                         fmt::format("a component of kind {} in cell {}, where kinds go from 0 to {} and cells from 0 "
                                     "to {}",
                                     misplaced->Id, misplaced->Position, kinds - 1, Blueprint::CellCount - 1),
                         fmt::format("{}.Components[{}]", at, misplaced - parts.begin()));
            database.Whole = false;
            continue;
        }
        // The bench shows one component a cell, and building takes every one listed: a second in a cell would be a
        // cost that the player never sees.
        std::bitset<Blueprint::CellCount> taken;
        // The range check above must come first, since a negative Position would turn into a huge
        // cell number here. For cells 3, 5 and 3, the first two set their bits and the third is
        // found as the double.
        const auto doubled = std::ranges::find_if(parts, [&](const Blueprint::BlueprintComponent& part) {
            const auto cell = static_cast<std::size_t>(part.Position);
            if (taken.test(cell)) return true;
            taken.set(cell);
            return false;
        });
        if (doubled != parts.end()) {
            file->Report("Blueprints", index, fmt::format("a second component in cell {}", doubled->Position),
                         fmt::format("{}.Components[{}]", at, doubled - parts.begin()));
            database.Whole = false;
            continue;
        }
        // The move comes last because parts refers into the blueprint.
        database.Blueprints.push_back(std::move(blueprint));
    }
    // Entries that the reader dropped itself never reach the loop, so they are accounted for here.
    if (file->LeftOut()) database.Whole = false;
    return database;
}

// Whole is not among the fields, as it is worked out by Load.
void BlueprintsDatabase::DescribeJson(JsonFields<BlueprintsDatabase>& fields) {
    fields.Add("Blueprints", &BlueprintsDatabase::Blueprints);
}

const Blueprint* BlueprintsDatabase::GetByItemId(int id) const {
    // Load does not reject two blueprints for one item; the first in the list is the one found.
    const auto blueprint = std::ranges::find(Blueprints, id, &Blueprint::ItemId);
    return blueprint == Blueprints.end() ? nullptr : &*blueprint;
}

std::vector<const Blueprint*> BlueprintsDatabase::GetByUnlockLevel(int idx) const {
    std::vector<const Blueprint*> unlocked;
    for (const Blueprint& blueprint : Blueprints) {
        // Only an exact match counts: asking for level 3 does not bring those of level 2. The
        // result keeps the order of the list and is empty if nothing matches.
        if (blueprint.UnlockLevel == idx) unlocked.push_back(&blueprint);
    }
    return unlocked;
}

}  // namespace Korvane
