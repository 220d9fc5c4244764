/*
 * Decides by itself when a repair kit drops, listening to damage and enemy deaths instead of
 * waiting for `CheckChance`. Low health makes a kit due, and a later kill drops it by chance, or
 * without a roll once the timer has run out. `_canSpawn` then blocks further kits until the pickup
 * is gained or destroyed.
 */
#include "combat/loot/LootRepair.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/loot/LootComponent.h"
#include "combat/ship/Ship.h"
#include "core/timers/TimerManager.h"
#include "core/utils/Utils.h"

namespace Korvane {

void LootRepair::Describe(Fields<LootRepair>& fields) {
    fields.Include<LootBase>();
    fields.Add("_armorPercent", &LootRepair::_armorPercent);
    fields.Add("_timeInterval", &LootRepair::_timeInterval);
    fields.Add("_addedHP", &LootRepair::_addedHP);
    fields.Add("_chanceOnEnemyDied", &LootRepair::_chanceOnEnemyDied);
}

void LootRepair::Init() {
    LootBase::Init();
    _timer = TimerManager::CreateAndStart({this, [this] { _reachedTime = true; }}, _timeInterval, false);
    EventManager::Instance()->AddListener(EVENT_TYPE::PLAYER_GET_DAMAGE, this);
    EventManager::Instance()->AddListener(EVENT_TYPE::ENEMY_DIED, this);
}

void LootRepair::OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) {
    LootBase::OnEvent(eventType, sender, param);
    if (eventType == EVENT_TYPE::PLAYER_GET_DAMAGE) ArmIfHurt(param[0].AsRef<Korvane::Ship>());
    if (eventType == EVENT_TYPE::ENEMY_DIED) OnEnemyDied(*param.AsRef<EnemyBase>());
}

void LootRepair::ArmIfHurt(Ref<Korvane::Ship> ship) {
    // Arming again would restart the timer, so steady damage would keep putting off the sure drop.
    if (IsActive() && _canSpawn) return;
    // With `_armorPercent` at 25, a ship at 24 percent arms the kit and one at exactly 25 does
    // not.
    if (ship && ship->HealthProgress() * 100 < _armorPercent) Activate();
}

void LootRepair::Activate() {
    LootBase::Activate();
    _timer->Restart();
}

void LootRepair::OnEnemyDied(EnemyBase& enemy) {
    if (!enemy.CanSpawnLoot) return;
    // Collecting a kit disarms the handler, so a ship that is still low is checked again here
    // without needing new damage.
    ArmIfHurt(Ship());
    if (IsActive() && _canSpawn && (_reachedTime || Utils::GetChanceByPercent(_chanceOnEnemyDied))) {
        _reachedTime = false;
        ReachedCondition(enemy.Object().Position());
    }
}

void LootRepair::ReachedCondition(Vec2 position) {
    const auto pickup = MakePickup(position);
    Deactivate();
    // Leaves `_canSpawn` alone when no pickup was made, since only a pickup's end sets it back.
    if (!pickup) return;
    pickup.As<LootRepairComponent>()->HealthToAdd = _addedHP;
    _canSpawn = false;
}

void LootRepair::PlayerGainLoot(Ref<LootBase> loot) {
    // Tests the kind and not the identity, so the end of any repair kit resets this handler.
    if (!loot.As<LootRepair>()) return;
    Deactivate();
    _reachedTime = false;
    _canSpawn = true;
}

}  // namespace Korvane
