/*
 * Keeps the ship's energy level between spending and refilling. Initialize reads capacity and
 * regeneration from the item and starts full, OnAfterFrame refills, and DecEnergy spends. Both of
 * these go through SetEnergy, which caps the level and signals it.
 */
#include "combat/equipment/EquipmentReactor.h"

namespace Korvane {

void EquipmentReactor::Initialize(EquipmentPtr equipment) {
    EquipmentControllerBase::Initialize(std::move(equipment));
    InitFromEquipment({ShipIngameAttribute::ReactorCapacity, ShipIngameAttribute::ReactorRegeneration});
    _energyLevel = _energy;
}

void EquipmentReactor::OnAfterFrame() {
    // At 95 of 100 with 10 a second, a frame of 0.6 s would reach 101 and is cut to 100. A full
    // reactor sends no signals from here.
    if (_energyLevel < _energy) SetEnergy(_energyLevel + _regeneration * Time::Delta());
}

bool EquipmentReactor::DecEnergy(float value) {
    if (!HasEnergy(value)) return false;
    SetEnergy(_energyLevel - value);
    return true;
}

void EquipmentReactor::SetEnergy(float value, bool broadcast) {
    _energyLevel = std::min(value, _energy);
    if (broadcast) OnEnergyLevelChangeSignal.Dispatch(_energyLevel);
}

bool EquipmentReactor::CanModifyAttribute(ShipIngameAttribute attr) const {
    return attr == ShipIngameAttribute::ReactorCapacity || attr == ShipIngameAttribute::ReactorRegeneration;
}

void EquipmentReactor::AcceptStats(ShipIngameAttribute attr, float value) {
    // A larger capacity does not fill the level; regeneration closes the gap.
    if (attr == ShipIngameAttribute::ReactorCapacity) _energy = value;
    if (attr == ShipIngameAttribute::ReactorRegeneration) _regeneration = value;
}

}  // namespace Korvane
