#pragma once

#include "ui/dialogs/UpperMenuView.h"

namespace Engine {
class Button;
}

namespace Korvane {

class MainMenuView;
class SingleModeDialog;

/// The main menu's choice between the campaign and the arena.
class GameModeView : public UpperMenuView {
public:
    static void Describe(Fields<GameModeView>& fields);

    Ref<MainMenuView> MainMenu;
    Ref<SingleModeDialog> SinglePlayDialog;

    void OnSingleModeClick();
    void OnSinglePlayContinueClick();
    /// Deletes the campaign's record.
    void OnSinglePlayNewGameClick();
    void OnNewArenaClick();

private:
    void OnStart() override;

    Ref<SceneObject> _continueButton, _campaignButton;
    /// Works only while the content holds the arena.
    Ref<Button> _arenaButton;
};

}  // namespace Korvane
