#pragma once

#include "engine/math/Math.h"

namespace Playtest {

/// Where the finger is leading the ship, on the battlefield. A hand takes a moment to get going and to stop.
struct Hand {
    /// Across the screen in just under a second.
    static constexpr float TopSpeed = 24;
    static constexpr float Acceleration = 200;
    static constexpr float SecondsToSettle = 0.07f;

    void MoveTowards(Engine::Vec2 goal, float seconds) {
        const Engine::Vec2 wanted = Engine::ClampLength((goal - Position) / SecondsToSettle, TopSpeed);
        Velocity += Engine::ClampLength(wanted - Velocity, Acceleration * seconds);
        Position += Velocity * seconds;
    }

    Engine::Vec2 Position{0, 0};
    Engine::Vec2 Velocity{0, 0};
};

}  // namespace Playtest
