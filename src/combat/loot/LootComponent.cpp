/*
 * Reports to the event system when a pickup is collected or destroyed, naming the handler that
 * dropped it. A touch by the ship leads to the virtual `ActionOnCollide`, where subclasses add
 * their reward around the common step of sound, event and removal.
 */
#include "combat/loot/LootComponent.h"

#include "combat/loot/LootBase.h"
#include "combat/ship/Ship.h"
#include "core/events/SignalProvider.h"
#include "engine/physics/Collider.h"

namespace Korvane {

void LootComponent::OnTriggerEnter(Collider& other) {
    // A pickup already doomed is skipped, so that it is not collected twice.
    if (!Object().IsDoomed() && other.Object().Get<Ship>()) ActionOnCollide();
}

void LootComponent::ActionOnCollide() {
    LootBase->PlayClip();
    EventManager::Instance()->PostNotification(EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT, this, LootBase);
    Object().Destroy();
}

void LootComponent::OnDestroy() {
    // The event manager can be gone by now, in which case nobody is told.
    if (const auto events = EventManager::Instance())
        events->PostNotification(EVENT_TYPE::LOOT_COMPONENT_DESTOYED, this, LootBase);
}

void LootMateriaComponent::ActionOnCollide() {
    // One signal and one event go out per unit, so a count of 3 announces three.
    for (int i = 0; i < CountToAdd; ++i) {
        SignalProvider::OnMateriaCollectedSignal().Dispatch(true);
        EventManager::Instance()->PostNotification(EVENT_TYPE::MATERIA_COLLECTED_NOW, this);
    }
    LootComponent::ActionOnCollide();
}

void LootRepairComponent::ActionOnCollide() {
    LootComponent::ActionOnCollide();
    PlayerShip->AddHealth(HealthToAdd);
}

}  // namespace Korvane
