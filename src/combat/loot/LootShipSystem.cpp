/*
 * Drops charges for ship systems and, in the subclass, a booster for the guns. The charge pickup
 * only carries its count, while the booster handler itself creates the booster when its pickup is
 * gained.
 */
#include "combat/loot/LootShipSystem.h"

#include "combat/loot/LootComponent.h"
#include "combat/ship/Ship.h"
#include "combat/systems/ShipSystemsController.h"
#include "combat/systems/ShipSystemsSetter.h"

namespace Korvane {

void LootShipSystem::Describe(Fields<LootShipSystem>& fields) {
    fields.Include<LootBase>();
    fields.Add("_systemType", &LootShipSystem::_systemType);
    fields.Add("_chanceOnEnemyDied", &LootShipSystem::_chanceOnEnemyDied);
    fields.Add("_count", &LootShipSystem::_count);
}

bool LootShipSystem::CheckChance(EnemyBase& enemy) {
    // A resurrection is held back while the ship still has lives.
    if (_systemType == ShipSystemsType::Resurrection && Ship() && Ship()->Lives() > 0) return false;
    return ShipSystemsController::Instance()->SystemIsOpened(_systemType) && TryDrop(enemy, _chanceOnEnemyDied);
}

void LootShipSystem::ReachedCondition(Vec2 position) {
    const auto pickup = MakePickup(position);
    if (!pickup) return;
    Activate();
    pickup.As<LootShipSystemComponent>()->CountToAdd = static_cast<float>(_count);
}

void LootBoosterGuns::Describe(Fields<LootBoosterGuns>& fields) {
    fields.Include<LootShipSystem>();
    fields.Add("_prefabBooster", &LootBoosterGuns::_prefabBooster);
}

// Does not ask whether a system is opened; here a present booster is what bars the drop.
bool LootBoosterGuns::CheckChance(EnemyBase& enemy) { return !_currentBooster && TryDrop(enemy, ChanceOnEnemyDied()); }

void LootBoosterGuns::PlayerGainLoot(Ref<LootBase> loot) {
    // The destroyed event that follows a collection takes the base's path, so one pickup fits one
    // booster.
    if (loot != this) return;
    Deactivate();
    if (Ship())
        _currentBooster = Instantiate(_prefabBooster, Ship()->Object().Get<ShipSystemsSetter>()->GunsSpawnPoint());
}

}  // namespace Korvane
