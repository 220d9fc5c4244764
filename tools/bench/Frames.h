#pragma once

#include <optional>
#include <string>

#include "playtest/Driver.h"

namespace Bench {

/// Plays a level on autopilot, drawing every frame, and prints what its frames cost. `scene` may also be a boss fight's
/// template, which is then met in a level of nothing else. With `seconds` it stops after that much game time. With
/// `arrivals` it also tells, for each template's copy and each sound, the slowest of the first frames in which it is
/// there.
std::string FramesCommand(Playtest::Driver& driver, const std::string& scene, std::optional<float> seconds,
                          bool arrivals);

}  // namespace Bench
