/*
 * Puts the player's ship into an empty level and acts on it from outside. Upgrade changes the
 * save, while Request and Collect post the events that ask for a ship system or bring loot, so
 * their effect depends on who listens.
 */
#pragma once

#include "combat/loot/LootShipSystem.h"
#include "core/records/SaveData.h"
#include "support/LevelTest.h"

namespace Korvane {

/// Flies the player's ship, as the save has it, in an empty level.
class ShipTest : public LevelTest, public Tracked {
protected:
    static void Upgrade(ShipSystemsType system, int times = 1) {
        for (int i = 0; i < times; ++i) SaveData::Instance().IncreaseLevelShipSystem(system);
    }

    // If the ship does not arrive in time, the test is marked as failed but this still returns,
    // possibly with null.
    Ref<Ship> Launch(const std::string& battlefield = "[]") {
        EnterEmptyLevel(battlefield);
        return PlayerShip();
    }

    static void Request(ShipSystemsType system) {
        EventManager::Instance()->PostNotification(EVENT_TYPE::TRY_USE_SUPER_WEAPON, nullptr, system);
    }

    static void Collect(std::string_view system, int count) {
        // System and count are both in the path, so each pair gets an asset of its own.
        const std::string path = fmt::format("Loot/{}{}", system, count);
        ContentFiles::Provide(path + DataAsset::Extension,
                              fmt::format("LootShipSystem: {{_systemType: {}, _count: {}}}", system, count));
        EventManager::Instance()->PostNotification(EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT, nullptr,
                                                   Assets::Require<LootShipSystem>(path));
    }
};

}  // namespace Korvane
