#pragma once

#include "ui/dialogs/BaseAnimatedDialog.h"

namespace Korvane {

/// A dialog inside a panel, which is shown and closed over and over.
class FoldedDialog : public BaseAnimatedDialog {
public:
    static void Describe(Fields<FoldedDialog>& fields) { fields.Include<BaseAnimatedDialog>(); }

    void Show() override { OnShow(); }
};

/// A question inside a panel. It always comes in from the beginning, and switches itself off once it has closed.
class ConfirmationDialog : public FoldedDialog {
public:
    static void Describe(Fields<ConfirmationDialog>& fields) { fields.Include<FoldedDialog>(); }

    void Show() override {
        ResetTweens();
        FoldedDialog::Show();
    }

protected:
    void OnReverseTweenFinished() override {
        Hide();
        FoldedDialog::OnReverseTweenFinished();
    }
};

}  // namespace Korvane
