/*
 * Runs the campaign lobby from its creation to the departure for a level. Creation disables both
 * buttons, and the missions manager's ready signal enables them. Clicks, the H key and the gamepad
 * helper end in the same two handlers, and TakesOrders guards both. A start sets _isStarting,
 * which blocks further orders until a failed scene load clears it and brings the buttons back.
 */
#include "ui/lobby/MissionsPanelView.h"

#include "core/audio/MusicPlayer.h"
#include "core/events/SignalProvider.h"
#include "core/records/SaveData.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/GameSettings.h"
#include "core/vesklib/CollectionUtils.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "flow/arena/ModeServiceProviders.h"
#include "flow/game/GameManager.h"
#include "flow/level/SceneController.h"
#include "flow/map/MissionsManager.h"
#include "flow/story/VideoManager.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Korvane {

void MissionsPanelView::Describe(Fields<MissionsPanelView>& fields) {
    fields.Include<LobbyPanelView>();
    fields.Add("_hangar", &MissionsPanelView::_hangar);
    fields.Add("StartBtn", &MissionsPanelView::StartBtn);
    fields.Add("HangarBtn", &MissionsPanelView::HangarBtn);
}

void MissionsPanelView::OnCreate() {
    Core::Services::CampaignServiceProvider().Provide();
    SetButtonsEnabled(false);
    _missionsManager = World::FindComponent<MissionsManager>();
    _missionsManager->ReadySignal.AddListener(this, [this] { SetButtonsEnabled(true); });
    SignalProvider::OnSceneLoadFailedSignal().AddListener(this, [this](const std::string&) { OnLevelLoadFailed(); });
    if (!GameManager::Instance()->IsNoneMode()) EnterCampaign();
}

void MissionsPanelView::EnterCampaign() {
    Time::SetScale(1);
    BecomeInstance();
    // Saved at once, as the main menu reads this flag to offer Continue in place of a first start.
    SaveData::Instance().CampaignStarted = true;
    SaveData::Save();
    MusicPlayer::Instance()->PlayRandomTrack();

    const std::string& lastLevel = SceneController::LastLevelPlayed();
    // A return from a level that has not been passed shows no note.
    if (SaveData::Instance().IsLevelPassed(lastLevel)) StoryNotificationView::TryShow(lastLevel, true);
    Achiever().OnBackToLobby(lastLevel);
}

void MissionsPanelView::OnStart() { Cursor::SetVisible(true); }

void MissionsPanelView::OnFrame() {
    if (Input::KeyDown(KeyCode::H) && Modal::Admits(Object())) OnHangarClick();
}

void MissionsPanelView::Show() {
    LobbyPanelView::Show();
    OnStateChangeSignal.Dispatch(LobbyState::Lobby);
}

void MissionsPanelView::OnHangarClick() {
    if (!TakesOrders()) return;
    Hide();
    _hangar->SetActive(true);
    OnStateChangeSignal.Dispatch(LobbyState::Hangar);
}

void MissionsPanelView::OnStartClick() {
    if (!TakesOrders()) return;
    // Set before the signal and the launch, so that an order given from within either is turned
    // away.
    _isStarting = true;
    OnStartClickSignal.Dispatch();

    const std::string& level = GameManager::Instance()->PlayScene;
    // The video comes before a listed level until that level is passed; a replay goes straight to
    // Play.
    if (CollectionUtils::ContainsValue(GameSettings::ShowVideoBeforeLevels, level) &&
        !SaveData::Instance().IsLevelPassed(level)) {
        VideoManager::ShowBeforeLevel();
    } else {
        GameManager::Instance()->Play();
    }
    HideButtons();
}

// The handlers ask this themselves because H and the gamepad reach them without passing the
// disabled buttons.
bool MissionsPanelView::TakesOrders() const { return _missionsManager->IsReady() && !_isStarting; }

void MissionsPanelView::SetButtonsEnabled(bool enabled) {
    StartBtn->SetEnabled(enabled);
    HangarBtn->SetEnabled(enabled);
}

void MissionsPanelView::HideButtons() { ShowButtons(false); }

// The tweeners take the opposite flag: hiding plays them with true, showing plays them with false.
// The hit areas are switched as well, so that a faded button takes no clicks.
void MissionsPanelView::ShowButtons(bool shown) {
    for (const auto& button : {StartBtn, HangarBtn}) {
        const SceneObject& object = button->Object();
        for (const auto& area : object.GetAllInChildren<HitArea>()) area->SetEnabled(shown);
        for (const auto& tweener : object.GetAll<AlphaTweener>()) tweener->Play(!shown);
        for (const auto& tweener : object.GetAll<PositionTweener>()) tweener->Play(!shown);
    }
}

// The level stays behind on the map, and the map as it was: another mission may be chosen, or the same again.
void MissionsPanelView::OnLevelLoadFailed() {
    // The signal is not tied to this panel, so a failure of a load that it did not start must
    // leave its buttons alone.
    if (!_isStarting) return;
    _isStarting = false;
    ShowButtons(true);
}

}  // namespace Korvane
