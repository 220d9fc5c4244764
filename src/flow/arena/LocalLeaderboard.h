#pragma once

#include "core/vesklib/ICommand.h"
#include "flow/arena/ILeaderboard.h"

namespace Korvane {

/// A leaderboard of one: the player's own best score, from the arena's record.
class LocalLeaderboard final : public ILeaderboard {
public:
    void UpdateProgress(int score) override;
};

class ProvideLeaderboardCommand final : public ICommand {
public:
    void Execute() override;
};

}  // namespace Korvane
