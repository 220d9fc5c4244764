#pragma once

#include <string>

namespace Bench {

/// Starts the game `runs` times in a window on the display in DISPLAY, each time timing how long it takes from the
/// start of the process to its window and to its first frame on screen, and ends it there. A `window` size such as
/// "540x960" is passed on to the game, which then plays in a window whatever its settings say.
std::string LaunchCommand(int runs, const std::string& window);

}  // namespace Bench
