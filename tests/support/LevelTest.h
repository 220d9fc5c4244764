#pragma once

#include <string>

#include "combat/ship/Ship.h"
#include "engine/platform/Screen.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "playtest/Driver.h"
#include "playtest/LevelShortcut.h"
#include "support/ServicesTest.h"

namespace Korvane {

/// Plays levels. The slow motion is off, so that seconds are game seconds with or without a finger on the screen.
class LevelTest : public ServicesTest {
protected:
    /// Loads a scene in its mode, and returns once the ship has flown in and is the player's.
    void EnterLevel(const std::string& name) {
        BeginLevel(name);
        ASSERT_TRUE(RunUntil([] { return PlayerShip() && !GameManager::Instance()->IsShipMovedOnStart(); }, 10));
    }

    /// An empty level that goes on for ever. `battlefield` is a YAML list of objects to put under the scroll root.
    void EnterEmptyLevel(const std::string& battlefield = "[]", const std::string& name = "Level 99") {
        Provide("Scenes/" + name, fmt::format(R"(
from: Levels/Base
children:
  - {{name: Far Ahead, from: Levels/Unfinished}}
  - {{name: ScrollableBackground, children: {}}})",
                                              battlefield));
        EnterLevel(name);
    }

    /// Runs only a scene's first frame.
    void BeginLevel(const std::string& name) {
        Playtest::EnterModeOf(name);
        GameManager::Instance()->TimeScaleOnFingerUp = 1;
        LoadScene(name);
    }

    static Ref<GameController> Level() { return GameController::Existing(); }
    static Ref<Ship> PlayerShip() { return Level() ? Level()->GetLocalPlayerShip() : nullptr; }

    /// The player's hands: `Player().Down(Screen::Size() / 2.f)`.
    Playtest::Driver Player() { return Playtest::Driver(*Game); }
};

}  // namespace Korvane
