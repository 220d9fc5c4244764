/*
 * Builds the arena dialog's list of prizes. OnInitialize picks the heading by the outcome and,
 * after a victory, passes the run's rewards to AddReward, which copies the sample cell into the
 * grid and ties the copy's hover signals to one shared tooltip.
 */
#include "ui/endlevel/EquipmentSection.h"

#include "core/services/ServiceLocator.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/text/Label.h"
#include "flow/arena/ArenaController.h"
#include "ui/hangar/cells/EquipmentCell.h"
#include "ui/hangar/cells/EquipmentTooltip.h"

namespace Korvane::UI::Arena::Endlevel {

void EquipmentSection::Describe(Fields<EquipmentSection>& fields) {
    fields.Add("_equipmentFoundLabel", &EquipmentSection::_equipmentFoundLabel);
    fields.Add("_equipmentContainer", &EquipmentSection::_equipmentContainer);
    fields.Add("_equipmentCell", &EquipmentSection::_equipmentCell);
    fields.Add("_tooltip", &EquipmentSection::_tooltip);
}

void EquipmentSection::OnInitialize() {
    _equipmentCell->Object().SetActive(false);
    _equipmentFoundLabel->SetKey(LevelResult().IsVictory ? VictoryTitle : DefeatTitle);
    if (!LevelResult().IsVictory) return;
    const auto run = Servicer().GetService<ArenaController>();
    if (!run) {
        Log::Error("The arena's end dialog has no run to show the prizes of");
        return;
    }
    for (const GeneratedEquipmentPtr& item : run->GetEquipmentReward()) {
        // A reward that yields no equipment is passed over and leaves no empty cell.
        if (const auto equipment = item->GetEquipment()) AddReward(equipment);
    }
}

void EquipmentSection::AddReward(const EquipmentPtr& equipment) {
    const auto object = Instantiate(_equipmentCell->Object(), _equipmentContainer->Object());
    const auto cell = object->Get<EquipmentCell>();
    cell->Initialize(equipment);
    object->SetActive(true);
    // The item and the cell are captured by value, because the hover comes long after this call
    // and its reference parameter are gone.
    cell->ShowTooltipSignal.AddListener(this, [this, equipment, object] { _tooltip->Show(equipment, object); });
    cell->HideTooltipSignal.AddListener(this, [this] { _tooltip->Hide(); });
    // Laid out again after each item, so AddReward also works when called on its own.
    _equipmentContainer->Reposition();
}

}  // namespace Korvane::UI::Arena::Endlevel
