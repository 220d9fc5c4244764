#pragma once

#include <string>

#include "playtest/Driver.h"

namespace Playtest {

/// Chooses the level's mode and registers that mode's services, as its lobby would.
void EnterModeOf(const std::string& level);

/// Starts a level, or "Arena", whether or not it is open, and waits until it is uncovered.
void StartLevel(Driver& driver, const std::string& level);

}  // namespace Playtest
