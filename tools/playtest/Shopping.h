#pragma once

#include <string>

#include "playtest/Driver.h"

namespace Playtest {

/// What could be bought with the materia and components in hand.
struct Affordable {
    int Upgrades = 0;
    int Blueprints = 0;

    bool IsNothing() const { return Upgrades == 0 && Blueprints == 0; }
};

Affordable WhatIsAffordable();

/// From the lobby's map, as a player who spends what they earn: upgrades the systems in the usual order, saving up
/// for the next one when it costs too much; builds every blueprint whose components are in stock, and fits each item
/// that is newer than the one in its slot. Ends on the map, and tells what it did.
std::string GoShopping(Driver& driver);

}  // namespace Playtest
