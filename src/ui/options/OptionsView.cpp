/*
 * Runs the options screen. A tab click instantiates that tab's template under FoldedDialogParent
 * and hands the new dialog to the base view's switch. Enabling the screen opens the game tab. Hide
 * saves the settings each time, OnDestroy only when a dialog is still open.
 */
#include "ui/options/OptionsView.h"

#include "core/settings/UserSettings.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"

namespace Korvane {

void OptionsView::Describe(Fields<OptionsView>& fields) {
    fields.Include<UpperMenuView>();
    fields.Add("FoldedDialogParent", &OptionsView::FoldedDialogParent);
    fields.Add("GameDialog", &OptionsView::GameDialog);
    fields.Add("AudioDialog", &OptionsView::AudioDialog);
    fields.Add("ControlsDialog", &OptionsView::ControlsDialog);
    fields.Add("VideoDialog", &OptionsView::VideoDialog);
    fields.Add("backBtn", &OptionsView::backBtn);
    fields.Add("_gameTab", &OptionsView::_gameTab);
    fields.Handler("OnGameClick", &OptionsView::OnGameClick);
    fields.Handler("OnAudioClick", &OptionsView::OnAudioClick);
    fields.Handler("OnControlsClick", &OptionsView::OnControlsClick);
    fields.Handler("OnVideoClick", &OptionsView::OnVideoClick);
}

void OptionsView::OnEnable() {
    _gameTab->SetValue(true);
    OnGameClick();
}

void OptionsView::OnStart() {
    // backBtn may be unset, here and in UseBackBtn.
    if (backBtn) backBtn->GetInChildren<Button>()->Clicked.Set(this, &OptionsView::OnCloseclick);
}

void OptionsView::OnDestroy() {
    if (!CurrentDialog) return;
    // The tab closes before the save, so that whatever it writes on closing is saved too.
    CloseCurrent();
    // The in-game menu can be closed over an open tab, and the audio tab saves nothing itself.
    UserSettings::Instance().Save();
}

void OptionsView::UseBackBtn() {
    if (backBtn) backBtn->SetActive(true);
}

void OptionsView::SwitchDialog(Ref<Template> dialog) {
    // The template must carry a FoldedDialog component, as that is what the base view switches to.
    SwitchDialog(Instantiate(dialog, FoldedDialogParent)->Get<FoldedDialog>());
}

void OptionsView::Hide() {
    UpperMenuView::Hide();
    // Out of sight, a dialog would never finish fading.
    for (const auto& dialog : FoldedDialogParent->Children()) dialog->Destroy();
    UserSettings::Instance().Save();
}

}  // namespace Korvane
