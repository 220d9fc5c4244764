/*
 * Turns the clicks of the mode menu into a campaign or arena run. The save decides at start which
 * campaign button is offered. Each launch goes to GameManager first and then hides the main menu.
 */
#include "ui/menu/GameModeView.h"

#include "core/records/SaveData.h"
#include "core/utils/Constants.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "flow/game/GameManager.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/SingleModeDialog.h"

namespace Korvane {

void GameModeView::Describe(Fields<GameModeView>& fields) {
    fields.Include<UpperMenuView>();
    fields.Add("MainMenu", &GameModeView::MainMenu);
    fields.Add("SinglePlayDialog", &GameModeView::SinglePlayDialog);
    fields.Add("_continueButton", &GameModeView::_continueButton);
    fields.Add("_campaignButton", &GameModeView::_campaignButton);
    fields.Add("_arenaButton", &GameModeView::_arenaButton);
    fields.Handler("OnSingleModeClick", &GameModeView::OnSingleModeClick);
    fields.Handler("OnSinglePlayContinueClick", &GameModeView::OnSinglePlayContinueClick);
    fields.Handler("OnSinglePlayNewGameClick", &GameModeView::OnSinglePlayNewGameClick);
    fields.Handler("OnNewArenaClick", &GameModeView::OnNewArenaClick);
}

void GameModeView::OnStart() {
    const bool started = SaveData::Instance().CampaignStarted;
    // Exactly one of the two is active: Continue once a campaign has begun, the campaign button
    // before that.
    _continueButton->SetActive(started);
    _campaignButton->SetActive(!started);
    // The reference is tested because a menu may come without this button.
    if (_arenaButton) _arenaButton->SetEnabled(Scenes::Exists(Constants::ArenaLobbySceneName));
}

void GameModeView::OnSingleModeClick() { SwitchDialog(SinglePlayDialog); }

void GameModeView::OnSinglePlayContinueClick() {
    GameManager::Instance()->RunSingle();
    MainMenu->Hide();
}

void GameModeView::OnSinglePlayNewGameClick() {
    // The reset has to come first: RunSingle would otherwise be called with the old record still
    // in place.
    SaveData::Reset();
    OnSinglePlayContinueClick();
}

void GameModeView::OnNewArenaClick() {
    GameManager::Instance()->RunArena();
    MainMenu->Hide();
}

}  // namespace Korvane
