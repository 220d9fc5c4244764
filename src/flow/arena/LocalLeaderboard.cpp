/*
 * Answers a progress report with one entry, the best score that ArenaProgress holds, and registers
 * itself as the ILeaderboard service.
 */
#include "flow/arena/LocalLeaderboard.h"

#include "core/services/ServiceLocator.h"
#include "core/settings/Localizer.h"
#include "flow/arena/ArenaProgress.h"

namespace Korvane {

// The reported score is ignored, and OnGlobalEntriesLoadedSignal is not dispatched.
void LocalLeaderboard::UpdateProgress(int) {
    OnCurrentPlayerProgressLoadedSignal.Dispatch({.Rank = 0,
                                                  .PlayerName = Localizer::Get("BestScore"),
                                                  .Score = Service<ArenaProgress>().GetBestScore(),
                                                  .IsCurrentPlayer = true});
}

void ProvideLeaderboardCommand::Execute() {
    Servicer().ProvideService<ILeaderboard>(std::make_shared<LocalLeaderboard>());
}

}  // namespace Korvane
