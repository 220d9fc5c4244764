/*
 * Pausing turns time and the ship's input off together, and resuming restores the remembered time
 * scale and the input, as far as the counter allows.
 */
#include "flow/game/PauseController.h"

#include "combat/ship/Ship.h"
#include "combat/ship/ShipController.h"
#include "flow/level/GameController.h"

namespace Korvane {
namespace {

void SetShipIgnoresInput(bool ignore) {
    const auto level = GameController::Existing();
    if (const auto ship = level ? level->GetLocalPlayerShip() : nullptr) ship->Controller()->SetIgnoreInput(ignore);
}

}  // namespace

void PauseController::PauseGame() {
    // Read before the freezer is activated, so the remembered scale dates from before this pause.
    if (_pauseCounter) _initialTimeScale = Time::Scale();
    _pauseCounter.SetValue(true);
    _freezer.Activate();
    SetShipIgnoresInput(true);
}

void PauseController::ResumeGame() {
    _pauseCounter.SetValue(false);
    if (!_pauseCounter) return;
    Time::SetScale(_initialTimeScale);
    SetShipIgnoresInput(false);
}

}  // namespace Korvane
