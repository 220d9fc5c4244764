#pragma once

namespace Korvane {

/// What a unit is made of, which decides its debris and its default explosion.
enum class RaceType {
    Race1,
    Race2,
    Race3,
    Race4,
    Asteroid1,
    Asteroid2,
    Asteroid3,
    Asteroid4,
    Asteroid5,
    Asteroid6,
    Asteroid7,
    Asteroid8
};

}  // namespace Korvane
