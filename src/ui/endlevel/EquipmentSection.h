/*
 * Declares the section that turns a victory's rewards into cells.
 */
#pragma once

#include "core/catalogue/ShipEquipment.h"
#include "ui/endlevel/ArenaEndLevelDialogView.h"

namespace Engine {
class Grid;
}

namespace Korvane {
class EquipmentCell;
class EquipmentTooltip;
}  // namespace Korvane

namespace Korvane::UI::Arena::Endlevel {

/// The items that a victory has won, each with its tooltip.
class EquipmentSection : public SectionBase {
public:
    // Both titles are keys that OnInitialize gives to SetKey, not text to show as it is.
    static constexpr const char* VictoryTitle = "UniqueEquipmentFound";
    static constexpr const char* DefeatTitle = "EquipmentNotFound";

    static void Describe(Fields<EquipmentSection>& fields);

    void AddReward(const EquipmentPtr& equipment);

private:
    void OnInitialize() override;

    Ref<Label> _equipmentFoundLabel;
    Ref<Grid> _equipmentContainer;
    // The sample that the cells are copied from; it stays inactive itself.
    Ref<EquipmentCell> _equipmentCell;
    // Shared by all the cells, so it shows one item at a time.
    Ref<EquipmentTooltip> _tooltip;
};

}  // namespace Korvane::UI::Arena::Endlevel
