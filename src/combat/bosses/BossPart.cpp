/*
 * Ties one part of a boss to the EnemyBase on the same object and passes on that unit's death,
 * first to the handlers from content and then to OnKillSignal with the part itself. Initialize has
 * to run first: until then Unit is empty, so KillUnit does nothing and no death is heard.
 */
#include "combat/bosses/BossPart.h"

#include "combat/bosses/BossBase.h"
#include "combat/guns/GunBase.h"
#include "engine/content/Fields.h"

namespace Korvane {

void BossPart::Describe(Fields<BossPart>& fields) {
    fields.Add("_isMainBody", &BossPart::_isMainBody);
    fields.Add("DependsOnGroup", &BossPart::DependsOnGroup);
    fields.Add("Group", &BossPart::Group);
    fields.Add("RegisterGun", &BossPart::RegisterGun);
    fields.Add("ChainDestroy", &BossPart::ChainDestroy);
    fields.Add("OnKilled", &BossPart::_onKilled);
}

void BossPart::Initialize() {
    Unit = Object().Get<EnemyBase>();
    if (Unit) Unit->OnKillSignal.AddListener(this, &BossPart::OnUnitKill);
}

void BossPart::Reattach(BossBase& boss, int placeholderIdx) {
    const auto anchor = boss.UsePlaceholder(placeholderIdx);
    Object().SetParent(anchor->Parent());
    Object().SetLocalPosition(anchor->LocalPosition());
    Object().SetLocalRotation(anchor->LocalRotation());
    if (!RegisterGun) return;
    // The boss is searched for among the parents, so this has to come after SetParent.
    const auto guns = Object().GetAllInChildren<GunBase>(Search::IncludeInactive);
    if (!guns.empty()) Object().GetInParents<BossBase>()->AddGuns(guns);
}

void BossPart::KillUnit() {
    if (Unit) Unit->Kill();
}

void BossPart::OnUnitKill() {
    _onKilled();
    OnKillSignal.Dispatch(this);
}

void BossPart::OnDestroy() {
    for (const auto& object : ChainDestroy) {
        // An entry may already be gone by the time the part is destroyed.
        if (object) object->Destroy();
    }
}

}  // namespace Korvane
