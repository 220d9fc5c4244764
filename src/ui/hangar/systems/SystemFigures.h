#pragma once

#include <string>

#include "core/records/ShipSystemsType.h"

namespace Korvane {

/// What the system's levels give, in the player's language: the level that it has and the next one, or the first for
/// a system not bought yet. `savedLevel` counts from 0, and is -1 for a system not bought.
std::string SystemLevelsText(ShipSystemsType type, int savedLevel);

}  // namespace Korvane
