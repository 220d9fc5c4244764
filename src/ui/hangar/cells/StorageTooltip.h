#pragma once

#include "ui/hangar/cells/EquipmentTooltip.h"

namespace Korvane {

class HangarView;
class ShipSlot;

/// The hangar's tooltip, which compares an item with the one fitted in its slot, and follows a moving cell.
class StorageTooltip : public EquipmentTooltip {
public:
    static void Describe(Engine::Fields<StorageTooltip>& fields);

    Ref<HangarView> Hangar;

    bool IgnoreCurrent() const { return _ignoreCurrent; }
    void SetIgnoreCurrent(bool ignore) { _ignoreCurrent = ignore; }

    /// What the slot gives while nothing is fitted: the attack of the ship's own gun, in the slot that replaces it.
    static float GetDefaultValue(ShipIngameAttribute attr, Ref<ShipSlot> shipSlot);

private:
    void OnFrame() override { _target ? AlignToTarget() : Hide(); }
    void FillFields(const ShipEquipment& equipment) override;

    bool _ignoreCurrent = false;
};

}  // namespace Korvane
