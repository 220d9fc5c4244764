#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {
class Collider;
}
namespace Korvane {
class Charger;
}

namespace Playtest {

using Engine::Vec2;

/// Something to keep away from: all that lies within `Radius` of the line from `From` to `To`.
struct Hazard {
    Vec2 From{0, 0};
    Vec2 To{0, 0};
    float Radius = 0;
    Vec2 Velocity{0, 0};
    /// 1 for a plain shot.
    float Harm = 1;
    /// Seconds until it hurts: a beam that is still charging can be crossed.
    float Delay = 0;
};

/// Something to shoot or to pick up.
struct Mark {
    Vec2 Position;
    Vec2 Velocity{0, 0};
    float Radius = 0;
    /// 1 for a plain enemy.
    float Worth = 1;
};

/// The screen at one moment, in the units of the battlefield.
struct Glance {
    /// Game time.
    float Time = 0;
    std::vector<Hazard> Hazards;
    std::vector<Mark> Targets;
    std::vector<Mark> Pickups;

    /// What will have become of it by `time` if everything keeps its course.
    Glance CarriedOnTo(float time) const;
};

/// Sees what is on the screen and nothing else. Speeds are judged from one look to the next, never asked of the game,
/// and as with a person's eyes the judgement is a little off and only so many shots are followed at once.
class Eyes {
public:
    /// `focus` is where the attention is: on the ship.
    Glance Look(const Engine::Rect& view, Vec2 focus);

private:
    struct Memory {
        Vec2 Position{0, 0};
        float Time = 0;
        /// Of a gun: until when its beam may be burning.
        float BurnsUntil = 0;
    };
    /// By object, and by whether it is that object's muzzle rather than its outline.
    using Memories = std::map<std::pair<std::uint64_t, bool>, Memory>;

    void NoteLinesOfFire(const Korvane::Charger& charger, const Engine::Rect& view, Glance& glance);
    Vec2 Follow(Memories::key_type thing, Vec2 position, float time);

    Memories _before;
    Memories _now;
};

}  // namespace Playtest
