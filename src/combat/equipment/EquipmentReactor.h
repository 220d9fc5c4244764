#pragma once

#include "combat/equipment/EquipmentControllerBase.h"

namespace Korvane {

/// The ship's store of energy, which refills by itself.
class EquipmentReactor : public EquipmentControllerBase {
public:
    void Initialize(EquipmentPtr equipment) override;
    bool HasCollider() const override { return false; }

    /// The capacity.
    float Energy() const { return _energy; }
    float EnergyLevel() const { return _energyLevel; }
    /// Energy a second.
    float Regeneration() const { return _regeneration; }

    bool HasEnergy(float value) const { return value <= _energyLevel; }
    /// Takes all of `value` or nothing, and tells which.
    bool DecEnergy(float value);
    /// Sets the level, up to the capacity.
    void SetEnergy(float value, bool broadcast = true);
    void RestoreAll() { SetEnergy(_energy); }

    /// Each undoes the other. Unlike the shield's, these factors apply to the time that a refill takes.
    void BoostRegeneration(float boost) { _regeneration = Share(_regeneration, boost); }
    void ReduceRegeneration(float penalty) { _regeneration *= penalty; }

    /// Carries the new level.
    Signal<float> OnEnergyLevelChangeSignal;
    Signal<> OnEnergyNotEnoughtSignal;

private:
    void OnAfterFrame() override;

    bool CanModifyAttribute(ShipIngameAttribute attr) const override;
    void AcceptStats(ShipIngameAttribute attr, float value) override;

    float _energy = 0;
    float _regeneration = 0;
    float _energyLevel = 0;
};

}  // namespace Korvane
