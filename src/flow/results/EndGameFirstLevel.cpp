/*
 * Waits until the object has been seen and has come down to a set height in the view, then sets
 * the scroll time scale to 0 and sends the station, once. The level ends separately, through the
 * OnEndAnimation handler.
 */
#include "flow/results/EndGameFirstLevel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/camera/CameraController.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "flow/level/SceneController.h"

namespace Korvane {

bool IsFirstLevel() { return Scenes::ActiveName() == "Level 1"; }

namespace Core::Gameplay {

void EndGameFirstLevel::Describe(Fields<EndGameFirstLevel>& fields) {
    fields.Add("_timeline", &EndGameFirstLevel::_timeline);
    fields.Handler("OnEndAnimation", &EndGameFirstLevel::OnEndAnimation);
}

void EndGameFirstLevel::OnFrame() {
    constexpr float ArrivalHeight = 0.7f;
    if (!_isVisible || _isPositionReached) return;
    // A viewport height of 0.9 keeps waiting; 0.7 or less goes on.
    if (CameraController::Instance()->Camera()->WorldToViewport(Object().Position()).y > ArrivalHeight) return;

    // Set first, so later frames return early.
    _isPositionReached = true;
    GameController::Instance()->SetScrollTimeScale(0, 2);
    SceneController::Instance()->SendStation();
}

void EndGameFirstLevel::OnEndAnimation() {
    GameManager::Instance()->SetIsShipMovedOnEnd(false);
    GameController::Instance()->EndLevel(true);
}

}  // namespace Core::Gameplay
}  // namespace Korvane
