/*
 * Keeps at most one current dialog for a page, and closes it when the page hides or another takes
 * over.
 */
#include "ui/dialogs/UpperMenuView.h"

namespace Korvane {

void UpperMenuView::Describe(Fields<UpperMenuView>& fields) {
    fields.Add("Root", &UpperMenuView::Root);
    fields.Add("CurrentDialog", &UpperMenuView::CurrentDialog);
    fields.Handler("CloseCurrent", &UpperMenuView::CloseCurrent);
}

void UpperMenuView::Hide() {
    CloseCurrent();
    Root->SetActive(false);
}

void UpperMenuView::SwitchDialog(Ref<FoldedDialog> dialog) {
    // Closing before showing lets the current dialog itself be passed in again.
    CloseCurrent();
    dialog->Show();
    CurrentDialog = dialog;
}

void UpperMenuView::CloseCurrent() {
    if (CurrentDialog) CurrentDialog->Close();
}

}  // namespace Korvane
