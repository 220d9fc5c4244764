#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "playtest/autopilot/Course.h"

namespace Engine {
class Camera;
}
namespace Korvane {
class Ship;
}

namespace Playtest {

/// Flies the ship with a person's limits: it sees only the screen, acts on what it saw 0.2 s ago, and has one finger to
/// drag with and another for the HUD's buttons. It lets go whenever the ship is not the player's to fly.
class Autopilot {
public:
    Autopilot() = default;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;
    ~Autopilot() { LetGo(); }

    /// Once before each frame of `seconds`.
    void Act(float seconds);

private:
    void TakeHold(const Korvane::Ship& ship, const Engine::Camera& camera);
    void LetGo();
    void Think(const Korvane::Ship& ship, const Engine::Rect& view);
    void Drag(const Engine::Camera& camera, float seconds);
    void UseSuperWeapons(const Glance& seen, const Korvane::Ship& ship);
    /// Unless the button is missing or dark.
    bool Press(std::string_view weapon);

    Eyes _eyes;
    /// Seen but not yet taken in, oldest first.
    std::deque<Glance> _glances;
    Course _course;

    /// On the screen, while it is down.
    std::optional<Vec2> _finger;
    /// From the finger to the ship, on the battlefield.
    Vec2 _grip{0, 0};
    Hand _hand;
    int _framesHeld = 0;
    float _nextWeaponTime = 0;
};

}  // namespace Playtest
