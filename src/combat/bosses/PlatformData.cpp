/*
 * Opens and closes a gun deck. SetOpen switches the protector's layer at once and starts the
 * slide; the guns are told to fire only when the tween has finished, but to hold fire as soon as
 * closing begins. Initialize has to gather the guns and units beforehand, or the deck opens
 * without firing and counts as empty.
 */
#include "combat/bosses/PlatformData.h"

#include <algorithm>

#include "combat/enemies/EnemyBase.h"
#include "combat/guns/GunBase.h"
#include "core/utils/Utils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

void PlatformData::Describe(Fields<PlatformData>& fields) {
    fields.Add("Protector", &PlatformData::Protector);
    fields.Add("IsOpen", &PlatformData::IsOpen);
    fields.Add("ProtectorClosedLayer", &PlatformData::ProtectorClosedLayer);
    fields.Add("ProtectorOpenedLayer", &PlatformData::ProtectorOpenedLayer);
}

void PlatformData::Initialize() {
    _guns = Object().GetAllInChildren<GunBase>();
    _units = Object().GetAllInChildren<EnemyBase>();
}

bool PlatformData::IsEmpty() const {
    // Units that are gone, dead or marked as killed do not count, and a platform that never had
    // units is empty too.
    return std::ranges::none_of(_units, [](const auto& unit) { return unit && unit->IsAlive() && !unit->IsKilled; });
}

void PlatformData::SetOpen(bool isOpen) {
    IsOpen = isOpen;
    UpdateLayer();
    if (!_tween) {
        _tween = Object().Get<PositionTweener>();
        _tween->Finished.Set(this, &PlatformData::OnTweenFinished);
    }
    _tween->Play(isOpen);
    if (!isOpen) CommandGuns(_guns, &GunBase::HoldFire);
}

void PlatformData::UpdateLayer() {
    if (!Protector) return;
    const LayerMask mask = IsOpen ? ProtectorOpenedLayer : ProtectorClosedLayer;
    Protector->Object().SetLayer(Utils::GetLayerNumber(static_cast<int>(mask.Bits)) - 1);
}

void PlatformData::OnTweenFinished() {
    // IsOpen holds the latest request, so a slide that ends after a call to close gives no order
    // to fire.
    if (IsOpen) CommandGuns(_guns, &GunBase::Fire);
}

}  // namespace Korvane
