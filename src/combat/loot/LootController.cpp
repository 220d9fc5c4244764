/*
 * Turns enemy deaths into loot. Each death gets one overall roll, and then the handlers are asked
 * in order until one drops something. The handlers are private copies, so their state never
 * touches the authored assets.
 */
#include "combat/loot/LootController.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/loot/LootRepair.h"
#include "core/utils/Utils.h"

namespace Korvane {

void LootController::Describe(Fields<LootController>& fields) {
    fields.Add("_chanceForLoot", &LootController::_chanceForLoot);
    fields.Add("_lootHandlers", &LootController::_lootHandlers);
    fields.Add("_debugSpawn", &LootController::_debugSpawn);
}

void LootController::OnCreate() { Init(); }

void LootController::Init() {
    _handlers.clear();
    for (const auto& authored : _lootHandlers) _handlers.emplace_back(authored->Copy())->Init();
}

void LootController::OnStart() { EventManager::Instance()->AddListener(EVENT_TYPE::ENEMY_DIED, this); }

void LootController::OnEvent(EVENT_TYPE, Ref<Component>, const EventParam& param) {
    // With the defaults of 30 here and 50 in a handler, the first handler drops on about 15 kills
    // in 100, if nothing else bars it.
    if (!Utils::GetChanceByPercent(_chanceForLoot)) return;
    const auto enemy = param.AsRef<EnemyBase>();
    for (const auto& handler : _handlers) {
        if (handler->CheckChance(*enemy)) return;
    }
}

void LootController::OnFrame() {
    // Clears the flag as it reads it, so one tick gives one round of drops.
    if (!std::exchange(_debugSpawn, false)) return;
    for (const auto& handler : _handlers) handler->ReachedCondition(Random::InsideUnitCircle() * 2.f);
}

}  // namespace Korvane
