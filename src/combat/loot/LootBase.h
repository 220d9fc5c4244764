#pragma once

#include <memory>

#include "core/Prelude.h"
#include "core/events/EventManager.h"
#include "engine/content/DataAsset.h"

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace Korvane {

class EnemyBase;
class LootComponent;
class Ship;

/// One kind of loot. It decides when its pickup drops, and keeps at most one on the battlefield.
/// Each level works on a copy of the authored asset.
class LootBase : public DataAsset, public IListener {
public:
    static void Describe(Fields<LootBase>& fields);

    virtual std::unique_ptr<LootBase> Copy() const = 0;

    /// A pickup is out; for the repair kit, one is due.
    bool IsActive() const { return _isActive; }
    /// The last pickup made.
    Ref<LootComponent> Loot() const { return _loot; }
    Ref<Korvane::Ship> Ship() const { return _ship; }

    virtual void Init();
    virtual void Activate() { _isActive = true; }
    /// Drops the pickup.
    virtual void ReachedCondition(Vec2 position);
    virtual void PlayerGainLoot(Ref<LootBase> loot);
    virtual void OnDestroyLootComponent(Ref<LootBase> loot) { PlayerGainLoot(loot); }
    /// Drops the pickup where the enemy died if it may, and tells whether it did.
    virtual bool CheckChance(EnemyBase& /*enemy*/) { return false; }
    virtual void PlayClip() const;
    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

protected:
    void Deactivate() { _isActive = false; }
    /// Null, with a warning, for a handler without a template.
    Ref<LootComponent> MakePickup(Vec2 position);
    /// Drops with that chance in percent, if the enemy can leave loot and no pickup is out.
    bool TryDrop(EnemyBase& enemy, float chance);

private:
    Ref<Template> _lootPrefab;
    Ref<AudioClip> _lootAudioClip;
    bool _isActive = false;
    Ref<LootComponent> _loot;
    Ref<Korvane::Ship> _ship;
};

}  // namespace Korvane
