#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/tween/TweenProperty.h"

namespace Korvane {

class Ship;

/// Takes the controls from the player to fly the ship into a level or out of it. A copy serves one flight.
class TransitionShell : public Component {
public:
    static void Describe(Fields<TransitionShell>& fields);

    /// Added to the height that the ship climbs on its way out.
    float ShipOffset = -1;

    void WrapStartGame(std::vector<Ref<Ship>> ships);
    void WrapEndGame(std::vector<Ref<Ship>> ships);

    /// Only this one is flown.
    Ref<Ship> FirstShip() const { return _ships.empty() ? nullptr : _ships.front(); }
    void ActivateAllShips() const;
    static void ActivateShip(Ship& ship);

private:
    Routine MoveShipsOnStartGame();
    Routine MoveShipsOnEndGame();
    Routine FlyOff();
    Routine Dock();
    /// Local points are taken under the ship's parent.
    Routine FlyTo(Vec2 target, float duration, Space space = Space::World) const;
    void DeactivateAllShips(bool useLock) const;

    float _pauseEndLevel = 4;
    float _moveDuration = 3;
    Ref<Template> _effectOnStartLevel;
    Ref<Template> _effectOnEndLevel;
    std::vector<Ref<Ship>> _ships;
};

}  // namespace Korvane
