#pragma once

#include "combat/loot/LootBase.h"
#include "core/timers/DummyTimer.h"

namespace Korvane {

/// The repair kit. It is outside the controller's roll: once the ship is badly hurt any kill may drop it, and after
/// `_timeInterval` the next one surely does.
class LootRepair : public LootBase {
public:
    static void Describe(Fields<LootRepair>& fields);

    std::unique_ptr<LootBase> Copy() const override { return std::make_unique<LootRepair>(*this); }
    void Init() override;
    void Activate() override;
    void ReachedCondition(Vec2 position) override;
    void PlayerGainLoot(Ref<LootBase> loot) override;
    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

private:
    void ArmIfHurt(Ref<Korvane::Ship> ship);
    void OnEnemyDied(EnemyBase& enemy);

    float _armorPercent = 25;
    float _timeInterval = 30;
    float _addedHP = 10;
    float _chanceOnEnemyDied = 50;
    TimerPtr _timer;
    bool _reachedTime = false;
    bool _canSpawn = true;
};

}  // namespace Korvane
