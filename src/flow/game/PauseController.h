#pragma once

#include "core/timers/BoolCounter.h"
#include "core/timers/TimeFreezer.h"

namespace Korvane {

/// Freezes time and the ship's controls while the in-game menu is open.
class PauseController {
public:
    void PauseGame();
    void ResumeGame();
    void Dispose() { _freezer.Dispose(); }

private:
    VeskLib::TimeFeatures::TimeFreezer _freezer{0.1f};
    float _initialTimeScale = 1;
    BoolCounter _pauseCounter;
};

}  // namespace Korvane
