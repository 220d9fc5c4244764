/*
 * Links a catalogue item to a live part: Initialize stores the item and places the part, and the
 * stat methods hand values to the subclass's AcceptStats.
 */
#include "combat/equipment/EquipmentControllerBase.h"

#include "combat/equipment/StatsSetter.h"

namespace Korvane {

void EquipmentControllerBase::Initialize(EquipmentPtr equipment) {
    // Stored first, because SetupTransform reads the slot from it.
    _equipment = std::move(equipment);
    SetupTransform();
}

void EquipmentControllerBase::SetupTransform() {
    Object().SetLocalScale({1, 1});
    Object().SetLocalRotation(0);
    // The catalogue gives the offset in hundredths of a unit.
    Object().SetLocalPosition({0, _equipment->Slot().Offset / 100});
}

void EquipmentControllerBase::TryAcceptStats(ShipIngameAttribute attr, float value) {
    if (CanModifyAttribute(attr)) AcceptStats(attr, value);
}

void EquipmentControllerBase::InitFromEquipment(std::vector<ShipIngameAttribute> attributes) {
    // Goes straight to AcceptStats without asking CanModifyAttribute, so the list must hold only
    // attributes that the subclass handles.
    const auto accept = [this](ShipIngameAttribute attr, float value) { AcceptStats(attr, value); };
    StatsSetter(std::move(attributes), accept).Set(*_equipment);
}

}  // namespace Korvane
