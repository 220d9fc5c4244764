#pragma once

#include "flow/arena/ILeaderboard.h"
#include "ui/lobby/LobbyPanelView.h"

namespace Engine {
class Button;
class Grid;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

/// Makes the arena's hangar scene the arena: its services, its music, and the way out of the loading screen.
class ArenaLobbyManager : public Component {
public:
    static void Describe(Fields<ArenaLobbyManager>&) {}

private:
    void OnCreate() override;
    void OnStart() override;
};

/// The arena's lobby: to the hangar, or into a run.
class LeaderboardPanelView : public LobbyPanelView {
public:
    static void Describe(Fields<LeaderboardPanelView>& fields);

    void OnHangarClick() override;
    void OnStartClick() override;
    /// The pad's start key does not start a run here; only the button does.
    void OnStartClickGamePad() override {}

private:
    void OnCreate() override;

    Ref<MenuBase> _hangar;
    Ref<Button> _hangarBtn;
    Ref<Button> _startBtn;
};

/// One row of a leaderboard.
class LeaderboardSlotView : public Component {
public:
    static void Describe(Fields<LeaderboardSlotView>& fields);

    /// A copy of this row's object in the container, showing the entry.
    Ref<LeaderboardSlotView> Create(Ref<SceneObject> container, const LeaderboardEntry& entry) const;

    void Initialize(const LeaderboardEntry& entry);
    void SetIndex(int idx);
    void SetPlayerName(std::string playerName);
    void SetScore(int score);
    void HideBackground();
    void Highlight();
    void MakeBold();

private:
    Ref<Label> _idxLabel;
    Ref<Label> _nameLabel;
    Ref<Label> _scoreLabel;
    Ref<SceneObject> _background;
    Color _highlightColor{1, 1, 1, 1};
};

/// Every player's row, as the leaderboard sends them.
class LeaderboardView : public Component {
public:
    static void Describe(Fields<LeaderboardView>& fields);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnEntriesLoaded(const std::vector<LeaderboardEntry>& entries);

    Ref<LeaderboardSlotView> _slotSample;
    Ref<Grid> _slotsContainer;
    Ref<ScrollView> _scrollView;
};

/// The player's own row, and the score that the next run starts from.
class PlayerLeaderboardView : public Component {
public:
    static void Describe(Fields<PlayerLeaderboardView>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnProgressLoaded(const LeaderboardEntry& entry);

    Ref<LeaderboardSlotView> _slotSample;
    Ref<Label> _currentPointsLabel;
    Ref<Grid> _container;
};

}  // namespace Korvane
