#pragma once

#include "core/Prelude.h"

namespace Korvane {

enum class ShakeClock { Scaled, Unscaled };

/// Jolts an object about its place, along a random axis of at most `magnitude`, dying down over `duration` seconds.
Routine ShakePosition(Ref<SceneObject> object, float magnitude, float duration, ShakeClock clock);

}  // namespace Korvane
