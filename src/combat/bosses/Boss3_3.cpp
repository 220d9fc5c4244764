#include "combat/bosses/Boss3_3.h"

#include "engine/content/Fields.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

void Boss3_3::Describe(Fields<Boss3_3>& fields) {
    fields.Include<BossBase>();
    fields.Add("Gates", &Boss3_3::Gates);
    fields.Add("GateHolders", &Boss3_3::GateHolders);
    fields.Add("InnerPart", &Boss3_3::InnerPart);
    fields.Add("GatesClosedDuration", &Boss3_3::GatesClosedDuration);
    fields.Add("GatesOpenDuration", &Boss3_3::GatesOpenDuration);
    fields.Add("OnGatesMove", &Boss3_3::_onGatesMove);
}

void Boss3_3::OnStart() {
    BossBase::OnStart();
    InitTweens();
}

void Boss3_3::InitTweens() {
    for (const auto& gate : Gates) _gateTweens.push_back(gate->Get<Tweener>());
    if (HasTweens()) _tweenDuration = _gateTweens.front()->Duration;
}

void Boss3_3::Activate() {
    BossBase::Activate();
    // The gates are shut when the fight begins, so the core is out of reach from the first moment, as in every later
    // closed spell. The plates stop shots, but arcs and blasts do not heed them: left open to harm until the first
    // closing, the core would take hits behind shut gates that it shrugs off ever after.
    ProtectInnerPart(true);
    StartRoutine(GatesRoutine());
    for (const auto& holder : GateHolders) {
        const auto gates = GetDependents(holder->Object().Get<BossPart>()->Group);
        const Ref<BossPart> gate = gates.empty() ? nullptr : gates.front();
        holder->OnKillSignal.AddListener(this, [this, holder, gate] { OnGateHolderKill(holder, gate); });
    }
}

Routine Boss3_3::GatesRoutine() {
    while (true) {
        co_await Seconds(GatesClosedDuration);
        StartRoutine(OpenGate());
        if (IsGatesKilled()) co_return;
        co_await Seconds(GatesOpenDuration);
        StartRoutine(CloseGate());
    }
}

Routine Boss3_3::OpenGate() {
    PlayGatesTween(true);
    ProtectInnerPart(false);
    if (HasTweens()) co_await Seconds(_tweenDuration);
    FireManual();
}

Routine Boss3_3::CloseGate() {
    HoldFire();
    PlayGatesTween(false);
    if (HasTweens()) co_await Seconds(_tweenDuration);
    if (_isGatesAlive) ProtectInnerPart(true);
}

void Boss3_3::PlayGatesTween(bool isForward) {
    for (const auto& tween : _gateTweens) {
        if (tween) tween->Play(isForward);
    }
    if (HasTweens()) _onGatesMove();
}

void Boss3_3::OnGateHolderKill(Ref<EnemyBase> unit, Ref<BossPart> part) {
    std::erase(GateHolders, unit);
    if (part) std::erase(_gateTweens, part->Object().Get<Tweener>());
    _isGatesAlive = false;
    ProtectInnerPart(false);
    if (IsGatesKilled()) FireManual();
}

void Boss3_3::ProtectInnerPart(bool isImmune) {
    if (InnerPart) InnerPart->ImmuneToDamage = isImmune;
}

}  // namespace Korvane
