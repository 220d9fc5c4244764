#pragma once

#include "combat/bosses/BossBase.h"

namespace Engine {
class Tweener;
}

namespace Korvane {

/// Its inner part hides behind gates, and can be hurt only while they are open and it fires. Each gate falls with its
/// holder, and one broken gate is the end of the protection.
class Boss3_3 : public BossBase {
public:
    static void Describe(Fields<Boss3_3>& fields);

    std::vector<Ref<SceneObject>> Gates;
    std::vector<Ref<EnemyBase>> GateHolders;
    Ref<EnemyBase> InnerPart;
    float GatesClosedDuration = 0;
    float GatesOpenDuration = 0;

    void Fire() override {}

private:
    void OnStart() override;
    void Activate() override;

    void InitTweens();
    Routine GatesRoutine();
    Routine OpenGate();
    Routine CloseGate();
    void PlayGatesTween(bool isForward);
    void OnGateHolderKill(Ref<EnemyBase> unit, Ref<BossPart> part);
    void ProtectInnerPart(bool isImmune);
    bool IsGatesKilled() const { return GateHolders.empty(); }
    bool HasTweens() const { return !_gateTweens.empty(); }
    void FireManual() { EnemyBase::Fire(); }

    std::vector<Ref<Tweener>> _gateTweens;
    bool _isGatesAlive = true;
    float _tweenDuration = 0;
    Handlers _onGatesMove;
};

}  // namespace Korvane
