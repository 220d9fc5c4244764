/*
 * Connects fitted weapons to the ship and to their stats. Initialize gathers the guns and
 * registers each with the ship, and later stat values go to all of them. A plain weapon takes
 * Attack only, a system takes cooldown and energy use instead.
 */
#include "combat/equipment/EquipmentGun.h"

#include "combat/guns/PlayerGun.h"
#include "combat/ship/Ship.h"

namespace Korvane {

void EquipmentGun::Initialize(EquipmentPtr equipment) {
    EquipmentControllerBase::Initialize(std::move(equipment));
    Guns = Object().GetAllInChildren<PlayerGun>();
    for (const auto& gun : Guns) Object().GetInParents<Ship>()->RegisterGun(gun);
}

bool EquipmentGun::CanModifyAttribute(ShipIngameAttribute attr) const { return attr == ShipIngameAttribute::Attack; }

void EquipmentGun::AcceptStats(ShipIngameAttribute, float value) {
    // Each gun gets the full value, not a share: with two guns, 40 sets 40 on both.
    for (const auto& gun : Guns) gun->SetDPS(value);
}

bool EquipmentSystem::CanModifyAttribute(ShipIngameAttribute attr) const {
    return attr == ShipIngameAttribute::SystemEnergyConsumption || attr == ShipIngameAttribute::SystemCooldown;
}

void EquipmentSystem::AcceptStats(ShipIngameAttribute attr, float value) {
    for (const auto& gun : Guns) {
        if (attr == ShipIngameAttribute::SystemCooldown) gun->ShootDelay = value;
        if (attr == ShipIngameAttribute::SystemEnergyConsumption) gun->EnergyRequirements = value;
    }
}

}  // namespace Korvane
