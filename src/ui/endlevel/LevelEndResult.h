#pragma once

#include "core/records/ComponentCounts.h"

namespace Korvane::UI::Ingame::Endlevel {

struct CollectedComponents {
    ComponentCounts ByShip{};
    ComponentCounts ByStation{};
};

/// How a level went, as its end dialog is told.
struct LevelEndResult {
    bool IsVictory = false;
    CollectedComponents Components;
};

}  // namespace Korvane::UI::Ingame::Endlevel
