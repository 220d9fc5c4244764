/*
 * Joins two sources: the saved level of a system, asked of SaveData on every call, and the table
 * of levels in the asset. Levels count from 0, and a negative saved level means that the system is
 * not opened. LevelsOf finds a system's levels, and their number bounds the other lookups.
 */
#include "combat/systems/ShipSystemsController.h"

#include "core/records/SaveData.h"

namespace Korvane {

namespace {

int SavedLevel(ShipSystemsType systemType) { return SaveData::Instance().GetLevelShipSystem(systemType); }

}  // namespace

void ShipSystemsController::Describe(Fields<ShipSystemsController>& fields) {
    fields.Add("_shipSystemsData", &ShipSystemsController::_shipSystemsData);
}

// The span views the asset's own vector, so it must not outlive that vector or a change to it. A
// system that is not in the table gives an empty span.
std::span<const ShipSystemLevelData> ShipSystemsController::LevelsOf(ShipSystemsType systemType) const {
    const auto system = std::ranges::find(ShipSystems(), systemType, &ShipSystemMainData::SystemType);
    if (system == ShipSystems().end()) return {};
    return system->SystemLevelDatas;
}

bool ShipSystemsController::SystemIsOpened(ShipSystemsType systemType) const { return SavedLevel(systemType) >= 0; }

int ShipSystemsController::GetMaxLevelForSystem(ShipSystemsType systemType) const {
    return static_cast<int>(LevelsOf(systemType).size());
}

bool ShipSystemsController::AllLevelsIsOpened(ShipSystemsType systemType) const {
    // With three levels the last index is 2, so a saved 2 or more passes.
    return SavedLevel(systemType) >= GetMaxLevelForSystem(systemType) - 1;
}

bool ShipSystemsController::AllSystemsHasMaxLevels() const {
    return std::ranges::all_of(ShipSystems(),
                               [this](const auto& system) { return AllLevelsIsOpened(system.SystemType); });
}

int ShipSystemsController::GetPriceLevelForSystem(ShipSystemsType systemType, int index) const {
    const auto levels = LevelsOf(systemType);
    return index >= 0 && index < std::ssize(levels) ? levels[index].Price : 0;
}

Ref<Template> ShipSystemsController::GetPrefabByCurrentLevel(ShipSystemsType systemType) const {
    const ShipSystemLevelData* level = GetDataByCurrentLevel(systemType);
    return level ? level->Prefab : nullptr;
}

const ShipSystemLevelData* ShipSystemsController::GetDataByCurrentLevel(ShipSystemsType systemType) const {
    // A save may hold a level beyond the table, which counts as the last.
    const int level = std::min(SavedLevel(systemType), GetMaxLevelForSystem(systemType) - 1);
    // With three levels, a saved 5 becomes 2. An empty table gives at most -1, hence null.
    return level >= 0 ? &LevelsOf(systemType)[level] : nullptr;
}

}  // namespace Korvane
