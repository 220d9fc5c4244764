/*
 * Listens from activation on for the death of each side part. A death takes the part off the list,
 * and the parent then turns to a random survivor. With no survivor the boss fires its own guns and
 * the listed ones hold fire.
 */
#include "combat/bosses/Boss4_3.h"

#include "combat/guns/GunBase.h"
#include "core/utils/EnumerableExtensions.h"
#include "engine/content/Fields.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

void Boss4_3::PartData::Describe(Fields<PartData>& fields) {
    fields.Add("Part", &PartData::Part);
    fields.Add("Angle", &PartData::Angle);
}

void Boss4_3::Describe(Fields<Boss4_3>& fields) {
    fields.Include<BossBase>();
    fields.Add("PartsParent", &Boss4_3::PartsParent);
    fields.Add("SideParts", &Boss4_3::SideParts);
    fields.Add("GunsToDeactivate", &Boss4_3::GunsToDeactivate);
}

void Boss4_3::Activate() {
    BossBase::Activate();
    for (const PartData& data : SideParts) data.Part->OnKillSignal.AddListener(this, &Boss4_3::OnSidePartKill);
}

void Boss4_3::OnSidePartKill(Ref<BossPart> part) {
    // Erasing comes first, so that the dead part cannot be picked and the list is empty after the
    // last death.
    std::erase_if(SideParts, [&](const PartData& data) { return data.Part == part; });
    if (!SideParts.empty()) return TurnToFront(PickRandom(SideParts));
    LocalFire();
    CommandGuns(GunsToDeactivate, &GunBase::HoldFire);
}

void Boss4_3::TurnToFront(const PartData& data) {
    const auto turn = PartsParent->Get<RotationTweener>();
    // A part may die in the middle of a turn. Stopped at 40 on the way to 90, the parent sets off
    // for the new angle from 40, without a jump.
    turn->SetStartToCurrentValue();
    turn->To = data.Angle;
    turn->Restart();
}

}  // namespace Korvane
