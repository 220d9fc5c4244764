#pragma once

#include "flow/level/GameController.h"

namespace Korvane::Core {

/// Makes a scene a level, by bringing the level's controller into being.
class GameControllerLoader : public Component {
    void OnCreate() override { GameController::Instance(); }
};

}  // namespace Korvane::Core
