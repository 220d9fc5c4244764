/*
 * Adds the arena's interface components, from the run's score to the lobby's leaderboard rows, to
 * the type registry.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/arena/ArenaLobbyViews.h"
#include "ui/arena/ArenaScoresView.h"

namespace Korvane {

void RegisterArenaUiTypes(TypeRegistry& types) {
    types.Add<ArenaScoresView, ArenaLobbyManager, LeaderboardPanelView, LeaderboardSlotView, LeaderboardView,
              PlayerLeaderboardView>();
}

}  // namespace Korvane
