#pragma once

#include "ui/dialogs/FoldedDialog.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// The campaign's dialog. Once there is progress to lose it offers a new game, and asks before starting one.
class SingleModeDialog : public FoldedDialog {
public:
    static void Describe(Fields<SingleModeDialog>& fields);

    Ref<SceneObject> NewGameBtn, YesBtn, NoBtn;

protected:
    void OnStart() override;

private:
    void ShowConfirmation();
    void HideConfirmation();

    Ref<Button> _newGameBtn;
};

}  // namespace Korvane
