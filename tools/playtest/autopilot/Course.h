#pragma once

#include "playtest/autopilot/Eyes.h"
#include "playtest/autopilot/Hand.h"

namespace Playtest {

/// Fly straight to `Goal` and stay there.
struct Course {
    Vec2 Goal{0, 0};
    /// About how many plain shots it is likely to cost.
    float Danger = 0;
};

/// Weighs the places within reach: safe on the way and once there first, then under a target or on a pickup.
/// `room` is where the ship can be, and `previous` the last goal, which is kept unless another is clearly better.
Course ChooseCourse(const Glance& seen, const Hand& ship, Vec2 previous, const Engine::Rect& room);

}  // namespace Playtest
