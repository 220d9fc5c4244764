#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/records/PlayerData.h"
#include "engine/math/Math.h"

// What the monkey watches while it plays: which screens it has been on, and whether what the player owns only changes
// the ways the game allows.
namespace Playtest {

/// The active scene, then each menu, dialog or page that shows a control a tap would reach, by type: "lobby ·
/// HangarView · UIHangar".
std::string DescribeScreen();

/// The scenes that a full run should have seen: the menus and every level that the content holds.
std::vector<std::string> ScenesToVisit();

/// What the campaign's player owns, as it stood at one moment.
struct Holdings {
    /// Every item, in storage or fitted, sorted by id.
    std::vector<int> Items;
    std::vector<int> CreatedBlueprints;
    std::vector<std::string> PassedLevels;
    int Components = 0;
    bool CampaignStarted = false;

    static Holdings Of(const Korvane::PlayerData& player, const std::vector<std::string>& passedLevels,
                       bool campaignStarted);
};

/// Compares the holdings of two moments a frame apart. An item comes only as its blueprint is built, for components,
/// and goes only when components come back; a new game starts afresh. Returns what broke the rules, or "".
std::string CheckChange(const Holdings& before, const Holdings& after);

/// The arena's items all lie in storage or on the ship, each once, and nothing else lies there. Returns the fault, or
/// "".
std::string CheckArenaItems(const std::vector<int>& owned, const Korvane::PlayerData& player);

}  // namespace Playtest
