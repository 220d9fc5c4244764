/*
 * Adds the hangar's reactions to a cell: the tooltip and the slot highlight follow the pointer,
 * while the base class still switches the hover frame.
 */
#include "ui/hangar/cells/HangarCell.h"

#include "ui/hangar/HangarView.h"
#include "ui/hangar/cells/StorageTooltip.h"

namespace Korvane {

void HangarCell::Describe(Fields<HangarCell>& fields) {
    fields.Include<EquipmentCell>();
    fields.Add("Tooltip", &HangarCell::Tooltip);
}

void HangarCell::OnTooltip(bool show) {
    if (!show) return Tooltip->Hide();
    // Must precede Show, which reads the flag while it fills the rows.
    Tooltip->SetIgnoreCurrent(!ComparesWithFitted());
    Tooltip->Show(Equipment, Object());
}

void HangarCell::OnHover(bool isOver) {
    if (const auto hangar = HangarView::Instance()) {
        isOver ? hangar->HighlightSlots(Equipment->Slot().SlotIndex) : hangar->DisableSlotsHighligh();
    }
    EquipmentCell::OnHover(isOver);
}

}  // namespace Korvane
