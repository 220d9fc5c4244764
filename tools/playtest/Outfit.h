#pragma once

#include <string>
#include <vector>

namespace Korvane {
enum class ShipSystemsType;
}

namespace Playtest {

/// The system upgrades of one who spends sensibly, one entry a level, in the order in which they are bought.
std::vector<Korvane::ShipSystemsType> UsualUpgrades();

/// Gives the saved player the systems and items that one who spends sensibly has on reaching that level of the
/// campaign. A shortcut for trying levels out: `campaign` earns everything.
void OutfitFor(int levelNumber);

/// The saved player's system levels, counted from 1, and fitted items, on one line.
std::string DescribeOutfit();

}  // namespace Playtest
