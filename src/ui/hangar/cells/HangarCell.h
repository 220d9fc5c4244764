#pragma once

#include "ui/hangar/cells/EquipmentCell.h"

namespace Korvane {

class StorageTooltip;

/// A cell of the hangar: hovering it lights the ship slot that it fits and compares it with what is fitted there.
class HangarCell : public EquipmentCell {
public:
    static void Describe(Fields<HangarCell>& fields);

    Ref<StorageTooltip> Tooltip;

    void OnTooltip(bool show) override;
    void OnHover(bool isOver) override;

protected:
    virtual bool ComparesWithFitted() const { return true; }
};

}  // namespace Korvane
