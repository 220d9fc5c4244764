#pragma once

#include "ui/dialogs/FoldedDialog.h"

namespace Engine {
class Button;
class Widget;
}  // namespace Engine

namespace Korvane {

/// The campaign's dialog. Once there is progress to lose it offers a new game, and asks before starting one.
class SingleModeDialog : public FoldedDialog {
public:
    static void Describe(Fields<SingleModeDialog>& fields);

    Ref<SceneObject> NewGameBtn, YesBtn, NoBtn;

protected:
    void OnStart() override;

private:
    void CloseUpOverNewGame();
    void ShowConfirmation();
    void HideConfirmation();

    Ref<Button> _newGameBtn;
    /// What Escape clicks while the question is not asked.
    Ref<SceneObject> _closeBtn;
    /// The panel around the buttons, which closes up from the top while there is no new-game button.
    Ref<Widget> _frame;
};

}  // namespace Korvane
