#pragma once

#include <vector>

#include "combat/equipment/EquipmentControllerBase.h"

namespace Korvane {

class PlayerGun;

/// A fitted weapon. The guns on and below its object join the ship's.
class EquipmentGun : public EquipmentControllerBase {
public:
    void Initialize(EquipmentPtr equipment) override;
    bool HasCollider() const override { return true; }

    std::vector<Ref<PlayerGun>> Guns;

private:
    bool CanModifyAttribute(ShipIngameAttribute attr) const override;
    void AcceptStats(ShipIngameAttribute attr, float value) override;
};

/// A special weapon in one of the two system slots, carried inside the hull.
class EquipmentSystem : public EquipmentGun {
public:
    bool HasCollider() const override { return false; }

private:
    bool CanModifyAttribute(ShipIngameAttribute attr) const override;
    void AcceptStats(ShipIngameAttribute attr, float value) override;
};

}  // namespace Korvane
