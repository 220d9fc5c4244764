/*
 * Passes the speed on to the animators on and below the object, which are gathered once at
 * creation.
 */
#include "combat/equipment/EquipmentEngine.h"

#include "engine/tween/Animator.h"

namespace Korvane {

void EquipmentEngine::OnCreate() { _animators = Object().GetAllInChildren<Animator>(); }

void EquipmentEngine::SetSpeed(float value) {
    for (const auto& animator : _animators) animator->SetFloat("SpeedLevel", value);
}

// TryAcceptStats never gets here, as CanModifyAttribute is false for every attribute.
void EquipmentEngine::AcceptStats(ShipIngameAttribute, float) { throw std::logic_error("an engine accepts no stats"); }

}  // namespace Korvane
