/*
 * Models a typical player's progress from one table, which gives for each ship system the levels
 * before which its upgrades are bought. One function flattens the table into a buying order,
 * another applies it to the saved player up to a given level and fits items from blueprints
 * unlocked by then, and a third reads the result back as text. The last two share the SaveData
 * instance.
 */
#include "playtest/Outfit.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "core/records/SaveData.h"
#include "core/records/ShipSystemsType.h"
#include "engine/content/EnumNames.h"

namespace Playtest {

using namespace Korvane;

namespace {

struct Purchases {
    ShipSystemsType System;
    /// The level before which each upgrade is bought.
    std::vector<int> Before;
};

const std::vector<Purchases> UsualPurchases = {
    {ShipSystemsType::MainWeapon, {3, 7, 11, 16}},
    {ShipSystemsType::Rockets, {5, 9, 13, 18}},
    {ShipSystemsType::PlasmaGun, {10, 14, 17, 20}},
    {ShipSystemsType::Armor, {4, 8, 12, 17}},
    {ShipSystemsType::Resurrection, {15}},
    {ShipSystemsType::Lighting, {9, 16}},
    {ShipSystemsType::Ray, {12}},
    {ShipSystemsType::EnergyBomb, {14}},
    {ShipSystemsType::Mines, {19}},
    {ShipSystemsType::EnergyShield, {10, 18}},
};

/// It takes about this many levels to gather the components for a new blueprint.
constexpr int LevelsToBuild = 2;

}  // namespace

std::vector<ShipSystemsType> UsualUpgrades() {
    std::vector<std::pair<int, ShipSystemsType>> dated;
    for (const auto& [system, before] : UsualPurchases) {
        for (const int level : before) dated.emplace_back(level, system);
    }
    // The table's order breaks a tie: the guns come before the armour.
    std::ranges::stable_sort(dated, {}, &std::pair<int, ShipSystemsType>::first);
    std::vector<ShipSystemsType> upgrades;
    upgrades.reserve(dated.size());
    for (const auto& entry : dated) upgrades.push_back(entry.second);
    return upgrades;
}

// The increases come on top of what the save already holds, since nothing is reset first. For
// level 5, MainWeapon, Armor and Rockets are raised once each.
void OutfitFor(int levelNumber) {
    SaveData& save = SaveData::Instance();
    for (const auto& [system, before] : UsualPurchases) {
        for (const int level : before) {
            if (level <= levelNumber) save.IncreaseLevelShipSystem(system);
        }
    }
    // Levels run upwards, so the item of a later blueprint replaces an earlier one in the same
    // slot. For level 5 the blueprints of levels 0 to 3 count; up to level 2 nothing is fitted.
    for (int level = 0; level <= levelNumber - LevelsToBuild; ++level) {
        for (const Blueprint* blueprint : BlueprintsDatabase::Instance().GetByUnlockLevel(level)) {
            const EquipmentPtr item = Items::Instance().GetById(blueprint->ItemId);
            if (item && levelNumber > LevelsToBuild)
                save.GetPlayerData(0).Equipped.at(item->Slot().SlotIndex) = item->Id();
        }
    }
}

std::string DescribeOutfit() {
    SaveData& save = SaveData::Instance();
    std::string text;
    for (const Purchases& purchases : UsualPurchases) {
        const int level = save.GetLevelShipSystem(purchases.System);
        // Saved levels count from 0, so a stored 2 is shown as 3.
        if (level != SaveData::NotOwned) text += fmt::format("{} {}, ", EnumName(purchases.System), level + 1);
    }
    return text + fmt::format("items [{}]", fmt::join(save.GetPlayerData(0).Equipped, " "));
}

}  // namespace Playtest
