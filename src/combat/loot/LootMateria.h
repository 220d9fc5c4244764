/*
 * Ties the shared drop test to a chance of its own, and stores the count that its pickup will
 * carry.
 */
#pragma once

#include "combat/loot/LootBase.h"

namespace Korvane {

/// A cache of materia.
class LootMateria : public LootBase {
public:
    static void Describe(Fields<LootMateria>& fields);

    // Copies the whole handler, settings and state alike.
    std::unique_ptr<LootBase> Copy() const override { return std::make_unique<LootMateria>(*this); }
    bool CheckChance(EnemyBase& enemy) override { return TryDrop(enemy, _chanceOnEnemyDied); }
    void ReachedCondition(Vec2 position) override;

private:
    float _chanceOnEnemyDied = 50;
    int _count = 0;
};

}  // namespace Korvane
