/*
 * Holds what the kinds of loot share: listening for events, testing a drop, making the pickup and
 * tracking whether one is out. `TryDrop` leads to the virtual `ReachedCondition`, where a subclass
 * fills in its pickup and marks itself active. The events for a gained or destroyed pickup clear
 * that mark, and the ship event supplies the ship handed to later pickups.
 */
#include "combat/loot/LootBase.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/loot/LootComponent.h"
#include "combat/ship/Ship.h"
#include "core/audio/SoundPlayer.h"
#include "core/utils/Utils.h"
#include "engine/audio/AudioClip.h"

namespace Korvane {

void LootBase::Describe(Fields<LootBase>& fields) {
    fields.Add("_lootPrefab", &LootBase::_lootPrefab);
    fields.Add("_lootAudioClip", &LootBase::_lootAudioClip);
}

void LootBase::Init() {
    for (const auto event : {EVENT_TYPE::PLAYER_SHIP_CREATED, EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT,
                             EVENT_TYPE::LOOT_COMPONENT_DESTOYED}) {
        EventManager::Instance()->AddListener(event, this);
    }
}

void LootBase::OnEvent(EVENT_TYPE eventType, Ref<Component>, const EventParam& param) {
    if (eventType == EVENT_TYPE::PLAYER_SHIP_CREATED) _ship = param.AsRef<Korvane::Ship>();
    // A collected pickup is also destroyed, so its handler gets both of these events and has to
    // bear being told twice.
    if (eventType == EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT) PlayerGainLoot(param.AsRef<LootBase>());
    if (eventType == EVENT_TYPE::LOOT_COMPONENT_DESTOYED) OnDestroyLootComponent(param.AsRef<LootBase>());
}

bool LootBase::TryDrop(EnemyBase& enemy, float chance) {
    // The roll comes last, so it is made only when a drop is possible at all.
    if (!enemy.CanSpawnLoot || _isActive || !Utils::GetChanceByPercent(chance)) return false;
    ReachedCondition(enemy.Object().Position());
    return true;
}

void LootBase::ReachedCondition(Vec2 position) {
    MakePickup(position);
    Deactivate();
}

Ref<LootComponent> LootBase::MakePickup(Vec2 position) {
    if (!_lootPrefab) {
        Log::Warning("Loot Prefab не установлен!");
        return nullptr;
    }
    // The template must carry a `LootComponent`, since the result is used unchecked.
    _loot = Instantiate(_lootPrefab, position)->Get<LootComponent>();
    _loot->PlayerShip = _ship;
    _loot->LootBase = this;
    return _loot;
}

void LootBase::PlayerGainLoot(Ref<LootBase> loot) {
    // The event reaches the handlers of all kinds, so each one reacts only to its own pickup.
    if (loot == this) Deactivate();
}

void LootBase::PlayClip() const {
    if (_lootAudioClip) SoundPlayer::Instance()->PlayUISound(_lootAudioClip);
}

}  // namespace Korvane
