#pragma once

#include "ui/dialogs/FoldedDialog.h"

namespace Korvane {

/// One page of a panel, which keeps at most one of its folded dialogs open.
class UpperMenuView : public Component {
public:
    static void Describe(Fields<UpperMenuView>& fields);

    virtual void Show() { Root->SetActive(true); }
    virtual void Hide();
    virtual void SwitchDialog(Ref<FoldedDialog> dialog);
    void CloseCurrent();

    Ref<SceneObject> Root;
    /// The one last opened, even after it has closed.
    Ref<FoldedDialog> CurrentDialog;
};

}  // namespace Korvane
