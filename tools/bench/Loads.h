#pragma once

#include <string>

#include "playtest/Driver.h"

namespace Bench {

/// Starts the intro, goes through the menus into each level, drawing every frame, and prints how long each scene took
/// to come in: the frames from the one that asks for it to the first that shows it, with the scene's own waits left
/// out.
std::string LoadsCommand(Playtest::Driver& driver);

}  // namespace Bench
