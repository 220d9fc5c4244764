#pragma once

#include <array>
#include <string>

#include "combat/ship/ShipSystemsType.h"
#include "combat/systems/ShipSystemsData.h"

namespace Korvane {

/// The numbers of one level of a ship system, damage in whole points and seconds in tenths, in the order in which its
/// text names them: damage a second for the guns; the hull for the armour; the spare hulls; for a super weapon the
/// damage of one use, and the charges that a mission begins with and that it can hold; for the energy shield its
/// seconds and the same two counts.
std::array<float, 3> SystemFigures(ShipSystemsType type, const ShipSystemLevelData& level);

/// What the system's levels give, in the player's language: the level that it has and the next one, or the first for
/// a system not bought yet. `savedLevel` counts from 0, and is -1 for a system not bought.
std::string SystemLevelsText(ShipSystemsType type, int savedLevel);

}  // namespace Korvane
