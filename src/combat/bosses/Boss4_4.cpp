/*
 * Calls EnemyBase::Fire directly, since Fire is empty here, and before the base handles the loss,
 * which may kill the boss.
 */
#include "combat/bosses/Boss4_4.h"

#include "engine/content/Fields.h"

namespace Korvane {

void Boss4_4::Describe(Fields<Boss4_4>& fields) {
    fields.Include<BossBase>();
    fields.Add("GunActivationPart", &Boss4_4::GunActivationPart);
}

void Boss4_4::OnPartKill(Ref<BossPart> part) {
    if (part == GunActivationPart) EnemyBase::Fire();
    BossBase::OnPartKill(part);
}

}  // namespace Korvane
