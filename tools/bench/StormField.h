#pragma once

#include <cmath>
#include <vector>

#include "bench/Storm.h"
#include "engine/math/Random.h"

namespace Bench {

/// Places and moves the storm's pieces around the centre of the field, from a seed of its own.
class StormField {
public:
    StormField() {
        for (int i = 0; i < StormPlan::Enemies; ++i) {
            _enemies.push_back({AnyPoint(), {_random.Range(0.f, 6.3f), _random.Range(0.f, 6.3f)}});
        }
    }

    /// Where enemy `index` is at that moment.
    Engine::Vec2 EnemyAt(int index, float seconds) const {
        const Enemy& enemy = _enemies[static_cast<std::size_t>(index)];
        const float angle = StormPlan::DriftPace * seconds;
        return enemy.Place + StormPlan::DriftReach *
                                 Engine::Vec2{std::sin(angle + enemy.Phase.x), std::cos(0.7f * angle + enemy.Phase.y)};
    }

    /// Shots of even number are the player's and fly up; the others are the enemies' and fly down.
    static Engine::Vec2 VelocityOf(int shot) {
        return {0, shot % 2 == 0 ? StormPlan::ShotSpeed : -StormPlan::ShotSpeed};
    }

    Engine::Vec2 AnyPoint() {
        return {_random.Range(-StormPlan::Width / 2, StormPlan::Width / 2),
                _random.Range(-StormPlan::Height / 2, StormPlan::Height / 2)};
    }

private:
    struct Enemy {
        Engine::Vec2 Place;
        Engine::Vec2 Phase;
    };

    Engine::RandomStream _random{20240611};
    std::vector<Enemy> _enemies;
};

}  // namespace Bench
