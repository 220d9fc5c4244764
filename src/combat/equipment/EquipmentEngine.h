#pragma once

#include <vector>

#include "combat/equipment/EquipmentControllerBase.h"

namespace Engine {
class Animator;
}

namespace Korvane {

/// A fitted engine, whose exhaust follows the ship's speed.
class EquipmentEngine : public EquipmentControllerBase {
public:
    bool HasCollider() const override { return true; }

    /// From 0, at rest, to 1, at top speed.
    void SetSpeed(float value);

private:
    void OnCreate() override;

    bool CanModifyAttribute(ShipIngameAttribute) const override { return false; }
    void AcceptStats(ShipIngameAttribute attr, float value) override;

    std::vector<Ref<Animator>> _animators;
};

}  // namespace Korvane
