/*
 * The shortcuts end the level through GameController::EndLevel, passing true for a win and false
 * for a loss. A win first records the campaign as started and the tutorial as completed, so both
 * are set when the level ends.
 */
#include "core/utils/LevelShortcuts.h"

#include "core/records/SaveData.h"
#include "flow/level/GameController.h"
#include "flow/results/VictoryController.h"

namespace Korvane::Utils {

void CompleteLevel() {
    SaveData::Instance().CampaignStarted = true;
    SaveData::CompleteTutorial();
    GameController::Instance()->EndLevel(true);
}

void CompleteLevelWithThreeStars() {
    VictoryController::Instance()->EndMissionThreeStarsDebug();
    CompleteLevel();
}

void EndLevelLoose() { GameController::Instance()->EndLevel(false); }

}  // namespace Korvane::Utils
