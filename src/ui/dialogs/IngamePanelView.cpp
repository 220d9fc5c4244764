#include "ui/dialogs/IngamePanelView.h"

#include "core/events/SignalProvider.h"
#include "core/utils/Utils.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "ui/endlevel/EndlevelDialogView.h"

namespace Korvane {

namespace {

const char* EndDialogPath() {
    return GameManager::Instance()->IsArenaMode() ? "UI/ArenaEndlevelDialog" : "UI/CampaignEndlevelDialog";
}

}  // namespace

void IngamePanelView::Describe(Fields<IngamePanelView>& fields) {
    fields.Include<IgnameMenuListener>();
    fields.Handler("ExitClick", &IngamePanelView::ExitClick);
    fields.Handler("BackClick", &IngamePanelView::BackClick);
}

void IngamePanelView::OnStart() {
    IgnameMenuListener::OnStart();
    SignalProvider::ShowLevelendDialogSignal().AddListener(this, &IngamePanelView::ShowLevelendDialog);
    // Read with the level, so that its end does not wait for the dialog, nor the dialog's shaders for their first draw.
    Assets::Load<Template>(EndDialogPath());
}

void IngamePanelView::OnPauseRequest() {
    if (!_levelEnded && Time::Scale() > Utils::PauseTimeScale) IgnameMenuListener::OnRequest();
}

void IngamePanelView::ShowLevelendDialog(const UI::Ingame::Endlevel::LevelEndResult& levelResult) {
    // Apart from the menu's own flag, which a menu that is open at this moment would clear.
    _levelEnded = true;
    Open(Assets::Load<Template>(EndDialogPath()))->Get<EndlevelDialogView>()->Initialize(levelResult);
}

void IngamePanelView::ExitClick() { GameController::Instance()->ExitGame(); }

void IngamePanelView::BackClick() { GameController::Instance()->BackToLobby(0, false); }

}  // namespace Korvane
