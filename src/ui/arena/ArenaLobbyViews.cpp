/*
 * Prepares the arena lobby and fills its two leaderboard views. The manager provides the arena
 * services, resets the time scale and clears the loading screen. Both views take the player's
 * score from ArenaProgress and wait for ILeaderboard to signal its entries: the full list for one,
 * the player's own entry for the other. Each builds its rows by copying a sample slot, which it
 * keeps hidden.
 */
#include "ui/arena/ArenaLobbyViews.h"

#include "core/audio/MusicPlayer.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/Constants.h"
#include "engine/input/Cursor.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tweeners/Tweener.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ModeServiceProviders.h"
#include "flow/game/GameManager.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

void ArenaLobbyManager::OnCreate() {
    Core::Services::ArenaServiceProvider().Provide();
    // The time scale outlasts a scene, so one left slowed or stopped by a level would carry over
    // into the lobby.
    Time::SetScale(1);
    MusicPlayer::Instance()->PlayRandomTrack();
    // The lobby may also be opened with no loading screen up, and then there is nothing to take
    // down.
    if (const auto screen = LoadingScreen::Instance()) {
        screen->Disable();
        screen->DeactivateEffects();
    }
}

void ArenaLobbyManager::OnStart() { Cursor::SetVisible(true); }

void LeaderboardPanelView::Describe(Fields<LeaderboardPanelView>& fields) {
    // Brings in the fields of the base panel, which would otherwise not be described for this
    // type.
    fields.Include<LobbyPanelView>();
    fields.Add("_hangar", &LeaderboardPanelView::_hangar);
    fields.Add("_hangarBtn", &LeaderboardPanelView::_hangarBtn);
    fields.Add("_startBtn", &LeaderboardPanelView::_startBtn);
}

void LeaderboardPanelView::OnCreate() {
    _hangarBtn->Clicked.Set(this, &LeaderboardPanelView::OnHangarClick);
    _startBtn->Clicked.Set(this, &LeaderboardPanelView::OnStartClick);
}

void LeaderboardPanelView::OnHangarClick() {
    Hide();
    _hangar->Show();
}

void LeaderboardPanelView::OnStartClick() {
    const auto game = GameManager::Instance();
    // Play takes no argument, so the arena scene has to be set on the game manager first.
    game->PlayScene = Constants::ArenaSceneName;
    game->Play();
}

void LeaderboardSlotView::Describe(Fields<LeaderboardSlotView>& fields) {
    fields.Add("_idxLabel", &LeaderboardSlotView::_idxLabel);
    fields.Add("_nameLabel", &LeaderboardSlotView::_nameLabel);
    fields.Add("_scoreLabel", &LeaderboardSlotView::_scoreLabel);
    fields.Add("_background", &LeaderboardSlotView::_background);
    fields.Add("_highlightColor", &LeaderboardSlotView::_highlightColor);
}

// Called on the sample, which copies its own object into the container. The sample is switched off
// by then, so the copy has to be switched on before it can be seen.
Ref<LeaderboardSlotView> LeaderboardSlotView::Create(Ref<SceneObject> container, const LeaderboardEntry& entry) const {
    const auto row = Instantiate(Object(), container);
    row->SetActive(true);
    const auto slot = row->Get<LeaderboardSlotView>();
    slot->Initialize(entry);
    return slot;
}

void LeaderboardSlotView::Initialize(const LeaderboardEntry& entry) {
    SetPlayerName(entry.PlayerName);
    SetScore(entry.Score);
}

void LeaderboardSlotView::SetIndex(int idx) { _idxLabel->SetText(std::to_string(idx)); }
void LeaderboardSlotView::SetPlayerName(std::string playerName) { _nameLabel->SetText(std::move(playerName)); }
void LeaderboardSlotView::SetScore(int score) { _scoreLabel->SetText(std::to_string(score)); }
void LeaderboardSlotView::HideBackground() { _background->SetActive(false); }

void LeaderboardSlotView::Highlight() {
    for (const auto& label : {_idxLabel, _nameLabel, _scoreLabel}) label->Tint = _highlightColor;
}

void LeaderboardSlotView::MakeBold() {
    for (const auto& label : {_idxLabel, _nameLabel, _scoreLabel}) label->Bold = true;
}

void LeaderboardView::Describe(Fields<LeaderboardView>& fields) {
    fields.Add("_slotSample", &LeaderboardView::_slotSample);
    fields.Add("_slotsContainer", &LeaderboardView::_slotsContainer);
    fields.Add("_scrollView", &LeaderboardView::_scrollView);
}

void LeaderboardView::OnStart() {
    _slotSample->Object().SetActive(false);
    auto& leaderboard = Service<ILeaderboard>();
    // Listens before the score is sent, since an answer given at once would be missed otherwise.
    // AddOnce lets a single answer through, so the rows are not built twice.
    leaderboard.OnGlobalEntriesLoadedSignal.AddOnce(this, &LeaderboardView::OnEntriesLoaded);
    leaderboard.UpdateProgress(Service<ArenaProgress>().GetScore());
}

void LeaderboardView::OnEntriesLoaded(const std::vector<LeaderboardEntry>& entries) {
    // Rows keep the order of the entries, and the first is set in bold. A player who is first gets
    // both the colour and the bold type; an empty list gives no rows.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto row = _slotSample->Create(&_slotsContainer->Object(), entries[i]);
        if (entries[i].IsCurrentPlayer) row->Highlight();
        if (i == 0) row->MakeBold();
    }
    // The rows are laid out when all of them are in, and the view goes back to its start after
    // that, when the content has its final size.
    _slotsContainer->Reposition();
    _scrollView->ResetPosition();
    for (const auto& tweener : _scrollView->Object().GetAll<Tweener>()) tweener->PlayForward();
}

void LeaderboardView::OnDestroy() {
    // If the entries never came, the listener is still registered and would point to a destroyed
    // view. The service is asked for with a check, as it may be gone before the view is.
    if (const auto leaderboard = Servicer().GetService<ILeaderboard>())
        leaderboard->OnGlobalEntriesLoadedSignal.RemoveListeners(this);
}

void PlayerLeaderboardView::Describe(Fields<PlayerLeaderboardView>& fields) {
    fields.Add("_slotSample", &PlayerLeaderboardView::_slotSample);
    fields.Add("_currentPointsLabel", &PlayerLeaderboardView::_currentPointsLabel);
    fields.Add("_container", &PlayerLeaderboardView::_container);
}

void PlayerLeaderboardView::OnCreate() {
    // Stays hidden until the player's entry arrives; the score below comes from local progress and
    // is shown without waiting.
    _container->Object().SetActive(false);
    Service<ILeaderboard>().OnCurrentPlayerProgressLoadedSignal.AddOnce(this, &PlayerLeaderboardView::OnProgressLoaded);
    _currentPointsLabel->SetText(std::to_string(Service<ArenaProgress>().GetScore()));
}

void PlayerLeaderboardView::OnProgressLoaded(const LeaderboardEntry& entry) {
    _slotSample->Object().SetActive(false);
    const auto row = _slotSample->Create(&_container->Object(), entry);
    // Puts the player's row ahead of whatever the container already holds. This has to come before
    // Reposition, which lays the children out.
    row->Object().SetSiblingIndex(0);
    row->HideBackground();
    row->Highlight();
    _container->Reposition();
    // Shown last, so that the row is never seen half built.
    _container->Object().SetActive(true);
}

void PlayerLeaderboardView::OnDestroy() {
    // Needed when the progress was never loaded, since AddOnce lets go of the listener only after
    // a signal.
    if (const auto leaderboard = Servicer().GetService<ILeaderboard>())
        leaderboard->OnCurrentPlayerProgressLoadedSignal.RemoveListeners(this);
}

}  // namespace Korvane
