#include "flow/level/TransitionShell.h"
#include "engine/scene/Scenes.h"
#include "ui/lobby/StoryNotificationView.h"

#include "combat/ship/Ship.h"
#include "combat/ship/ShipController.h"
#include "core/utils/Utils.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "flow/results/EndGameFirstLevel.h"

namespace Korvane {
namespace {

/// Far enough below the screen to hide the whole ship, in units. A fixed number of pixels would not do: the hull alone
/// is 1.76 units tall and a nose gun sits 1.32 units ahead of its centre, so on a small or dense screen the ship
/// would show at the bottom edge before it had begun to fly in.
constexpr float EntryDepth = 2;
constexpr float PauseBeforeDocking = 0.5f;
constexpr float DockingDuration = 1;

float EaseIn(float progress) { return 1 - std::cos(progress * Pi / 2); }

}  // namespace

void TransitionShell::Describe(Fields<TransitionShell>& fields) {
    fields.Add("ShipOffset", &TransitionShell::ShipOffset);
    fields.Add("_pauseEndLevel", &TransitionShell::_pauseEndLevel);
    fields.Add("_moveDuration", &TransitionShell::_moveDuration);
    fields.Add("_effectOnStartLevel", &TransitionShell::_effectOnStartLevel);
    fields.Add("_effectOnEndLevel", &TransitionShell::_effectOnEndLevel);
}

void TransitionShell::WrapStartGame(std::vector<Ref<Ship>> ships) {
    _ships = std::move(ships);
    StartRoutine(MoveShipsOnStartGame());
}

void TransitionShell::WrapEndGame(std::vector<Ref<Ship>> ships) {
    _ships = std::move(ships);
    StartRoutine(MoveShipsOnEndGame());
}

Routine TransitionShell::MoveShipsOnStartGame() {
    GameManager::Instance()->SetIsShipMovedOnStart(true);
    const auto camera = Camera::Main();
    const Ref<SceneObject> ship = FirstShip()->Object();
    ship->SetPosition({ship->Position().x, camera->View().Min.y - EntryDepth});
    DeactivateAllShips(false);

    co_await FlyTo(camera->Object().Position(), _moveDuration);

    ship->SetParent(camera->Object());
    ActivateAllShips();
    GameManager::Instance()->SetIsShipMovedOnStart(false);
    GameController::Instance()->SetScrollTimeScale(1, 2);
    StoryNotificationView::TryShow(Scenes::ActiveName(), false);
    Instantiate(_effectOnStartLevel, ship);
    Object().Destroy();
}

Routine TransitionShell::MoveShipsOnEndGame() {
    GameManager::Instance()->SetIsShipMovedOnEnd(true);
    co_await Seconds(IsFirstLevel() ? PauseBeforeDocking : _pauseEndLevel);

    // A stray shot may have brought the ship down meanwhile: it is either about to be revived or lost.
    const auto level = GameController::Instance();
    while (FirstShip() && !FirstShip()->IsAlive() && !level->HasLevelEnded()) co_await NextFrame();

    if (FirstShip() && FirstShip()->IsAlive()) {
        DeactivateAllShips(true);
        level->SetScrollTimeScale(0, 0);
        const Routine exit = IsFirstLevel() ? Dock() : FlyOff();
        co_await exit;
    } else {
        GameManager::Instance()->SetIsShipMovedOnEnd(false);
    }
    Object().Destroy();
}

Routine TransitionShell::FlyOff() {
    const Ref<SceneObject> ship = FirstShip()->Object();
    Instantiate(_effectOnEndLevel, ship);
    // A sum of world points, the ship's and the top of the screen's, laid out under the camera that the ship has ridden
    // since the entry: it goes on moving with the camera as it leaves.
    const Vec2 top = Utils::ScreenPointOnPlane({Screen::Size().x / 2, Screen::Size().y});
    co_await FlyTo(ship->Position() + top + Vec2{0, ShipOffset}, _moveDuration, Space::Local);

    GameManager::Instance()->SetIsShipMovedOnEnd(false);
    GameController::Instance()->EndLevel(true);
}

Routine TransitionShell::Dock() {
    const auto station = Core::Gameplay::EndGameFirstLevel::Instance();
    co_await FlyTo(station->Object().Position(), DockingDuration);

    // The station scrolls on a little when the level ends, and the ship must stay in its bay.
    FirstShip()->Object().SetParent(station->Object());
    station->StartAnimation();
    FirstShip()->DeactivateExtraObjects();
}

Routine TransitionShell::FlyTo(Vec2 target, float duration, Space space) const {
    const Ref<SceneObject> ship = FirstShip()->Object();
    const bool local = space == Space::Local;
    const auto place = [&](Vec2 at) { local ? ship->SetLocalPosition(at) : ship->SetPosition(at); };
    const Vec2 start = local ? ship->LocalPosition() : ship->Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        place(Lerp(start, target, EaseIn(elapsed / duration)));
        co_await NextFrame();
    }
    place(target);
}

void TransitionShell::DeactivateAllShips(bool useLock) const {
    for (const auto& ship : _ships) {
        ship->DeactivateCollider();
        ship->Controller()->SetIgnoreInput(true);
        ship->TransmitLookAt(ship->Object().Position() + Vec2{0, 100});
        for (const auto mode : {ShootMode::Alternative1, ShootMode::Alternative2, ShootMode::Main})
            ship->StopFire(mode);
        if (useLock) ship->Lock();
    }
}

void TransitionShell::ActivateAllShips() const {
    for (const auto& ship : _ships) ActivateShip(*ship);
}

void TransitionShell::ActivateShip(Ship& ship) {
    ship.ActivateCollider();
    ship.Controller()->SetIgnoreInput(false);
}

}  // namespace Korvane
