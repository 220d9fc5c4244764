/*
 * Instantiates one TransitionShell to bring the ships in and another to take them out, and decides
 * when the exit begins. Outside the tutorial, a routine started in OnStart polls the end check and
 * sends the station once it agrees. The debug flag takes the same exit from OnFrame.
 */
#include "flow/level/SceneController.h"

#include "core/events/SignalProvider.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/Constants.h"
#include "core/utils/Utils.h"
#include "engine/scene/Scenes.h"
#include "flow/level/GameController.h"
#include "flow/level/TransitionShell.h"
#include "flow/level/Warper.h"
#include "flow/results/EndLevelCheckStrategy.h"

namespace Korvane {
namespace {

// Seconds between checks: a level that becomes clear at 4 is noticed at 6.
constexpr float EndCheckInterval = 3;

struct LevelHistory {
    std::string Last;
};

}  // namespace

void SceneController::Describe(Fields<SceneController>& fields) {
    fields.Add("DebugEndGame", &SceneController::DebugEndGame);
    fields.Add("ShellPrefab", &SceneController::ShellPrefab);
    fields.Add("_warper", &SceneController::_warper);
}

std::string& SceneController::LastLevelPlayed() { return State<LevelHistory>().Last; }

void SceneController::OnCreate() {
    BecomeInstance();
    _scrollableBackground = World::Find(Constants::ScrollableBackgroundName);
}

void SceneController::OnStart() {
    LastLevelPlayed() = Scenes::ActiveName();
    if (Utils::IsTutorial()) return;
    SignalProvider::OnLevelEndedSignal().AddListener(this, [this](bool) { StopAllRoutines(); });
    StartRoutine(CheckLevelEnd());
}

void SceneController::OnFrame() {
    // Reading the flag also clears it, so setting it once acts once.
    if (!std::exchange(DebugEndGame, false)) return;
    SendStation();
    StopAllRoutines();
}

Routine SceneController::CheckLevelEnd() {
    do {
        // Waits before the first check, so a level is not judged the moment it starts.
        co_await Seconds(EndCheckInterval);
    } while (!Service<IEndLevelCheckStrategy>().IsLevelEnded());
    SendStation();
}

void SceneController::StationStartGame(std::vector<Ref<Ship>> ships) {
    Instantiate(ShellPrefab)->Get<TransitionShell>()->WrapStartGame(std::move(ships));
}

void SceneController::SendStation() {
    // The routine and the debug flag both lead here, and a second shell would move the same ships
    // again.
    if (std::exchange(_exitBegun, true)) return;
    Instantiate(ShellPrefab)->Get<TransitionShell>()->WrapEndGame(GameController::Instance()->GetShips());
}

Signal<>& SceneController::ShowWarp(Vec2 worldPos) { return Warper::Create(_warper, worldPos)->OnAppearedSignal; }

}  // namespace Korvane
