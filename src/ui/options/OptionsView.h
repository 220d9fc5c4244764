#pragma once

#include "ui/dialogs/UpperMenuView.h"

namespace Engine {
class Toggle;
}

namespace Korvane {

/// The options screen: four tabs, each of which makes a fresh copy of its dialog.
class OptionsView : public UpperMenuView {
public:
    static void Describe(Fields<OptionsView>& fields);

    Ref<SceneObject> FoldedDialogParent;
    Ref<Template> GameDialog, AudioDialog, ControlsDialog, VideoDialog;
    /// The back button was clicked. Hiding the screen is up to its host.
    Signal<> OnCloseSignal;

    Ref<SceneObject> BackBtn() const { return backBtn; }
    void UseBackBtn();

    void OnGameClick() { SwitchDialog(GameDialog); }
    void OnAudioClick() { SwitchDialog(AudioDialog); }
    void OnControlsClick() { SwitchDialog(ControlsDialog); }
    void OnVideoClick() { SwitchDialog(VideoDialog); }
    void OnCloseclick() { OnCloseSignal.Dispatch(); }

    void Hide() override;

private:
    using UpperMenuView::SwitchDialog;
    void SwitchDialog(Ref<Template> dialog);

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<SceneObject> backBtn;
    Ref<Toggle> _gameTab;
};

}  // namespace Korvane
