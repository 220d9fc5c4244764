#pragma once

#include <string>

namespace Playtest {

/// Gives the saved player the systems and items that one who spends sensibly has on reaching that level of the
/// campaign. A shortcut for trying levels out: `campaign` earns everything.
void OutfitFor(int levelNumber);

/// The saved player's system levels, counted from 1, and fitted items, on one line.
std::string DescribeOutfit();

}  // namespace Playtest
