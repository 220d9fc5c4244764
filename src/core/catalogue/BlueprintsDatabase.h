#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane {

/// What an item is built from.
struct Blueprint {
    /// The cells of the bench, 6 by 6, counted from the top left.
    static constexpr int CellCount = 36;

    struct BlueprintComponent {
        static void DescribeJson(JsonFields<BlueprintComponent>& fields);

        /// The kind of component: an index into the player's counts.
        int Id = 0;
        /// Its cell in the blueprint's grid.
        int Position = 0;
    };

    static void DescribeJson(JsonFields<Blueprint>& fields);

    int ItemId = 0;
    /// The number of the level whose victory unlocks it.
    int UnlockLevel = 0;
    std::vector<BlueprintComponent> Components;
};

/// The blueprint catalogue. It never changes once loaded, so pointers into it may be kept.
struct BlueprintsDatabase {
    /// From the text asset "blueprints"; empty if there is none.
    static const BlueprintsDatabase& Instance();
    static constexpr const char* AssetPath = "blueprints";

    static void DescribeJson(JsonFields<BlueprintsDatabase>& fields);

    /// The first blueprint of that item, or null.
    const Blueprint* GetByItemId(int id) const;
    std::vector<const Blueprint*> GetByUnlockLevel(int idx) const;

    std::vector<Blueprint> Blueprints;
    /// False when a blueprint of the file could not be used, and was told of and left out.
    bool Whole = true;

private:
    static BlueprintsDatabase Load();
};

}  // namespace Korvane
