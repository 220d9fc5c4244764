#pragma once

#include <string>

namespace Bench {

/// Starts the game `runs` times in a window on the display in DISPLAY, each time timing how long it takes from the
/// start of the process to its window and to its first frame on screen, and ends it there.
std::string LaunchCommand(int runs);

}  // namespace Bench
