#pragma once

#include <string>
#include <vector>

#include "core/records/SaveData.h"
#include "flow/game/GameManager.h"
#include "playtest/Script.h"
#include "support/InterfaceTest.h"
#include "support/ServicesTest.h"

namespace Korvane {

/// Works the real main menu and lobby.
class MenusTest : public WithServices<InterfaceTest> {
protected:
    void Play(const std::string& script) {
        Playtest::Driver player(*Game);
        Playtest::RunScript(player, script);
    }

    /// Opens the lobby of a campaign in which those levels were passed, in that order.
    void EnterLobby(std::vector<std::string> passed = {}) {
        SaveData::Instance().PassedLevels = std::move(passed);
        GameManager::Instance()->Mode = GameManager::GameMode::Campaign;
        LoadScene("lobby");
    }
};

}  // namespace Korvane
