#pragma once

#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/pictures/Picture.h"
#include "ui/options/OptionsDialog.h"

namespace Korvane {

/// Language, difficulty, the ship's aids and the cursor. A new language shows once the dialog has closed.
class GameSettingsDialog : public OptionsDialog {
public:
    static void Describe(Fields<GameSettingsDialog>& fields);

    Ref<PopupList> LangList, DifficultyList;
    /// Says, during a level, that the enemies already there keep their strength.
    Ref<SceneObject> NotValidNote;
    Ref<Slider> CursorSizeSlider, CursorColorSlider;
    Ref<Toggle> AutofireToggle, CursorConfinedToggle, ShipHighlightToggle;
    Ref<Picture> CursorSample;

private:
    void OnCreate() override;
    void OnClosed() override;

    void FillLists();
    void ListenToControls();
    void ShowCursorSample();
};

}  // namespace Korvane
