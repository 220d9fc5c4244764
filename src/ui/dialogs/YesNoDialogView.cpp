/*
 * Puts a question with two answers on the screen. Initialize keeps the title and the two
 * callbacks, OnStart connects the buttons and announces a Confirmation menu, and either answer
 * runs its callback and then Close, which takes both back.
 */
#include "ui/dialogs/YesNoDialogView.h"

#include "core/events/SignalProvider.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/dialogs/MenuType.h"

namespace Korvane {

void YesNoDialogView::Describe(Fields<YesNoDialogView>& fields) {
    fields.Include<BaseAnimatedDialog>();
    fields.Add("_title", &YesNoDialogView::_title);
    fields.Add("_confirmBtn", &YesNoDialogView::_confirmBtn);
    fields.Add("_declineBtn", &YesNoDialogView::_declineBtn);
}

void YesNoDialogView::Initialize(std::string titleKey, Callback<> onConfirm, Callback<> onDecline) {
    _title->SetKey(std::move(titleKey));
    _onConfirm = std::move(onConfirm);
    _onDecline = std::move(onDecline);
}

void YesNoDialogView::OnStart() {
    BaseAnimatedDialog::OnStart();
    _confirmBtn->Clicked.Set(this, &YesNoDialogView::Confirm);
    _declineBtn->Clicked.Set(this, &YesNoDialogView::Decline);
    SignalProvider::OnIngameMenuOpenSignal().Dispatch(MenuType::Confirmation);
}

void YesNoDialogView::Confirm() {
    // The callback runs before Close, so the Confirmation menu still counts as open while it does
    // its work.
    _onConfirm();
    Close();
}

void YesNoDialogView::Decline() {
    _onDecline();
    Close();
}

void YesNoDialogView::Close() {
    // With both handlers gone first, a click during the rest of the closing cannot give a second
    // answer.
    _confirmBtn->Clicked.Remove(this, &YesNoDialogView::Confirm);
    _declineBtn->Clicked.Remove(this, &YesNoDialogView::Decline);
    SignalProvider::OnIngameMenuCloseSignal().Dispatch(MenuType::Confirmation);
    BaseAnimatedDialog::Close();
}

}  // namespace Korvane
