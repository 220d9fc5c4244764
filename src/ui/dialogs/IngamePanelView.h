#pragma once

#include "ui/dialogs/IgnameMenuListener.h"
#include "ui/endlevel/LevelEndResult.h"

namespace Korvane {

/// A level's host of the in-game menu, which also opens the dialog at the level's end.
class IngamePanelView : public IgnameMenuListener {
public:
    static void Describe(Fields<IngamePanelView>& fields);

    void OnPauseRequest();
    void ShowLevelendDialog(const UI::Ingame::Endlevel::LevelEndResult& levelResult);
    void ExitClick();
    void BackClick();

private:
    void OnStart() override;
    void OnRequest() override { OnPauseRequest(); }

    bool _levelEnded = false;
};

}  // namespace Korvane
