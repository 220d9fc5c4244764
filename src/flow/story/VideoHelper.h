#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Clears the screen for a movie, and keeps its surface dark until the first pictures have arrived.
class VideoHelper : public Component {
    void OnStart() override { StartRoutine(Reveal()); }
    Routine Reveal();
};

}  // namespace Korvane
