#pragma once

#include "core/timers/TimeThreshold.h"

namespace Korvane {

/// A beam that stays on casts this often, and each cast deals this share of its damage a second.
inline constexpr float RecastDelay = 0.1f;

/// A shade under `RecastDelay`, or rounding would now and then put a cast off by a whole physics step.
inline TimeThreshold RecastThreshold() { return TimeThreshold(RecastDelay - 0.001f); }

}  // namespace Korvane
