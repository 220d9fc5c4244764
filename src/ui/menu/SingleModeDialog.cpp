/*
 * Guards the new-game button with a Yes or No question. At start the button's own click handler is
 * moved to Yes, and the button itself only opens the question; No closes it again. Without a
 * started campaign there is nothing to ask, so the button is hidden and the frame shrinks.
 */
#include "ui/menu/SingleModeDialog.h"

#include "core/records/SaveData.h"
#include "core/utils/WidgetUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/layout/Table.h"

namespace Korvane {

void SingleModeDialog::Describe(Fields<SingleModeDialog>& fields) {
    fields.Include<FoldedDialog>();
    fields.Add("NewGameBtn", &SingleModeDialog::NewGameBtn);
    fields.Add("YesBtn", &SingleModeDialog::YesBtn);
    fields.Add("NoBtn", &SingleModeDialog::NoBtn);
    fields.Add("_frame", &SingleModeDialog::_frame);
}

void SingleModeDialog::OnStart() {
    FoldedDialog::OnStart();
    const bool started = SaveData::Instance().CampaignStarted;
    NewGameBtn->SetActive(started);
    if (!started) {
        CloseUpOverNewGame();
        return;
    }

    _newGameBtn = NewGameBtn->GetInChildren<Button>();
    // This must come before the next line: Yes takes over what the new-game button did, and after
    // Set it would receive ShowConfirmation instead.
    YesBtn->Get<Button>()->Clicked.TakeFrom(_newGameBtn->Clicked);
    _newGameBtn->Clicked.Set(this, &SingleModeDialog::ShowConfirmation);
    NoBtn->Get<Button>()->Clicked.Set(this, &SingleModeDialog::HideConfirmation);
}

// With a button 40 high and a spacing of 10, the gap is 50: a frame of 300 becomes 250 and its
// centre moves down 25, so the top edge drops by 50.
void SingleModeDialog::CloseUpOverNewGame() {
    const auto button = NewGameBtn->Get<Widget>();
    const auto column = NewGameBtn->Parent() ? NewGameBtn->Parent()->Get<Table>() : nullptr;
    if (!_frame || !button || !column) return;
    // The bottom edge stays where it was, over the menu's buttons.
    const float gap = button->Height() + column->Spacing;
    _frame->SetHeight(_frame->Height() - gap);
    SceneObject& frame = _frame->Object();
    frame.SetLocalPosition(frame.LocalPosition() - Vec2{0, gap / 2});
}

// The question opens on the answer that keeps the campaign, and Escape gives that answer. The other has to be chosen.
void SingleModeDialog::ShowConfirmation() {
    // Disabled while the question is open, since a second run would store NoBtn in _closeBtn and
    // lose the real close button.
    _newGameBtn->SetEnabled(false);
    for (const auto& answer : {YesBtn, NoBtn}) {
        answer->SetActive(true);
        Utils::PlayTweensForward(*answer);
    }
    if (const auto modal = Object().Get<Modal>()) {
        _closeBtn = std::exchange(modal->Back, NoBtn);
    }
    Interface::SetHovered(NoBtn);
}

void SingleModeDialog::HideConfirmation() {
    // Back is restored only if it is still NoBtn, so a value set elsewhere in the meantime is
    // kept.
    if (const auto modal = Object().Get<Modal>(); modal && modal->Back == NoBtn) modal->Back = _closeBtn;
    for (const auto& answer : {YesBtn, NoBtn}) {
        Utils::PlayTweensReverse(*answer);
        answer->SetActive(false);
    }
    _newGameBtn->SetEnabled(true);
    Interface::SetHovered(NewGameBtn);
}

}  // namespace Korvane
