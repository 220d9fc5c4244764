#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Korvane {

struct LeaderboardEntry {
    int Rank = 0;
    std::string PlayerName;
    int Score = 0;
    bool IsCurrentPlayer = false;
};

/// Feeds the arena lobby's leaderboard views.
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    /// Reports the player's score; the signals answer.
    virtual void UpdateProgress(int score) = 0;

    Signal<const std::vector<LeaderboardEntry>&> OnGlobalEntriesLoadedSignal;
    Signal<const LeaderboardEntry&> OnCurrentPlayerProgressLoadedSignal;
};

}  // namespace Korvane
