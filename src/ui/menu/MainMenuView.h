#pragma once

#include <string>

#include "ui/dialogs/PanelMenuBase.h"

namespace Engine {
class AudioClip;
class Label;
}  // namespace Engine

namespace Korvane {

/// The title screen. One button switches it between the choice of mode and the options.
class MainMenuView : public PanelMenuBase {
public:
    static void Describe(Fields<MainMenuView>& fields);

    /// That button's label, and its keys in and out of the options.
    Ref<Label> BasicBtnLabel;
    std::string BackBtnName, OptionsBtnName;

    void Refresh() override;
    void OnBasicClick();
    void OnExitClick() { StartRoutine(ExitGame()); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine PutLoadingScreenAway();
    Routine ExitGame();

    Ref<AudioClip> _exitGameAudioClip;
    float _pauseToExitGame = 1;
    Ref<SceneObject> _panelExitGameUI;
};

}  // namespace Korvane
