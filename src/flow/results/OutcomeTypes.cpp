/*
 * Hands the type registry the types behind a mission's outcome, adding all three in one call.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/results/EndGameFirstLevel.h"
#include "flow/results/VictoryController.h"
#include "flow/results/VictoryData.h"

namespace Korvane {

void RegisterOutcomeTypes(TypeRegistry& types) {
    types.Add<Core::Gameplay::EndGameFirstLevel, VictoryController, Core::Gameplay::VictoryData>();
}

}  // namespace Korvane
