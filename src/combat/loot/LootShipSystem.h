#pragma once

#include "combat/loot/LootBase.h"
#include "core/records/ShipSystemsType.h"

namespace Korvane {

/// Charges for one of the ship's systems. The system adds them itself, when it hears that the ship gained this loot.
class LootShipSystem : public LootBase {
public:
    static void Describe(Fields<LootShipSystem>& fields);

    ShipSystemsType SystemType() const { return _systemType; }
    float ChanceOnEnemyDied() const { return _chanceOnEnemyDied; }
    int Count() const { return _count; }

    std::unique_ptr<LootBase> Copy() const override { return std::make_unique<LootShipSystem>(*this); }
    bool CheckChance(EnemyBase& enemy) override;
    void ReachedCondition(Vec2 position) override;

private:
    ShipSystemsType _systemType = ShipSystemsType::MainWeapon;
    float _chanceOnEnemyDied = 50;
    int _count = 0;
};

/// Fits a booster to the ship's guns. None drops while one is running.
class LootBoosterGuns : public LootShipSystem {
public:
    static void Describe(Fields<LootBoosterGuns>& fields);

    std::unique_ptr<LootBase> Copy() const override { return std::make_unique<LootBoosterGuns>(*this); }
    bool CheckChance(EnemyBase& enemy) override;
    void PlayerGainLoot(Ref<LootBase> loot) override;
    /// Ends the drop without granting anything: only collecting the pickup does.
    void OnDestroyLootComponent(Ref<LootBase> loot) override { LootBase::PlayerGainLoot(loot); }

private:
    Ref<Template> _prefabBooster;
    Ref<SceneObject> _currentBooster;
};

}  // namespace Korvane
