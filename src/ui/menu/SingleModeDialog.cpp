#include "ui/menu/SingleModeDialog.h"

#include "core/records/SaveData.h"
#include "core/utils/WidgetUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Interface.h"

namespace Korvane {

void SingleModeDialog::Describe(Fields<SingleModeDialog>& fields) {
    fields.Include<FoldedDialog>();
    fields.Add("NewGameBtn", &SingleModeDialog::NewGameBtn);
    fields.Add("YesBtn", &SingleModeDialog::YesBtn);
    fields.Add("NoBtn", &SingleModeDialog::NoBtn);
}

void SingleModeDialog::OnStart() {
    FoldedDialog::OnStart();
    const bool started = SaveData::Instance().CampaignStarted;
    NewGameBtn->SetActive(started);
    if (!started) return;

    _newGameBtn = NewGameBtn->GetInChildren<Button>();
    YesBtn->Get<Button>()->Clicked.TakeFrom(_newGameBtn->Clicked);
    _newGameBtn->Clicked.Set(this, &SingleModeDialog::ShowConfirmation);
    NoBtn->Get<Button>()->Clicked.Set(this, &SingleModeDialog::HideConfirmation);
}

void SingleModeDialog::ShowConfirmation() {
    _newGameBtn->SetEnabled(false);
    for (const auto& answer : {YesBtn, NoBtn}) {
        answer->SetActive(true);
        Utils::PlayTweensForward(*answer);
    }
    Interface::SetHovered(YesBtn);
}

void SingleModeDialog::HideConfirmation() {
    for (const auto& answer : {YesBtn, NoBtn}) {
        Utils::PlayTweensReverse(*answer);
        answer->SetActive(false);
    }
    _newGameBtn->SetEnabled(true);
    Interface::SetHovered(NewGameBtn);
}

}  // namespace Korvane
