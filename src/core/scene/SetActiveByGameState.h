#pragma once

#include "core/utils/Utils.h"

namespace Korvane::Tools {

/// Switches its object on or off in one kind of scene, and leaves it as authored in the others.
class SetActiveByGameState : public Component {
public:
    enum class GameState { MainMenu, Lobby, InGame };

    static void Describe(Fields<SetActiveByGameState>& fields) {
        fields.Add("_gameState", &SetActiveByGameState::_gameState);
        fields.Add("_active", &SetActiveByGameState::_active);
    }

private:
    void OnCreate() override {
        if (IsInState()) Object().SetActive(_active);
    }

    bool IsInState() const {
        switch (_gameState) {
            case GameState::MainMenu: return Utils::IsMainMenu();
            case GameState::Lobby: return Utils::IsLobbyScene();
            case GameState::InGame: return Utils::IsGameScene();
        }
        return false;
    }

    GameState _gameState = GameState::MainMenu;
    bool _active = false;
};

}  // namespace Korvane::Tools
