/*
 * Drops a materia pickup and stays active until that pickup is gained or destroyed.
 */
#include "combat/loot/LootMateria.h"

#include "combat/loot/LootComponent.h"

namespace Korvane {

void LootMateria::Describe(Fields<LootMateria>& fields) {
    fields.Include<LootBase>();
    fields.Add("_chanceOnEnemyDied", &LootMateria::_chanceOnEnemyDied);
    fields.Add("_count", &LootMateria::_count);
}

void LootMateria::ReachedCondition(Vec2 position) {
    const auto pickup = MakePickup(position);
    if (!pickup) return;
    // Comes after the null check: with no pickup out, no event would ever clear the mark.
    Activate();
    pickup.As<LootMateriaComponent>()->CountToAdd = static_cast<float>(_count);
}

}  // namespace Korvane
