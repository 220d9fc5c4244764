#pragma once

namespace Korvane {

enum class GameDifficulty { Easy, Normal, Hard };

}  // namespace Korvane
