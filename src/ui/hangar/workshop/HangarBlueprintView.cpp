/*
 * Ties a list entry to a blueprint by showing the item it makes, and adds to the base cell's hover
 * a signal for the pointer leaving.
 */
#include "ui/hangar/workshop/HangarBlueprintView.h"

#include "core/catalogue/Items.h"

namespace Korvane {

void HangarBlueprintView::Describe(Fields<HangarBlueprintView>& fields) {
    fields.Include<HangarCell>();
    fields.Add("_chosenMark", &HangarBlueprintView::_chosenMark);
}

void HangarBlueprintView::SetBlueprint(const Blueprint& blueprint) {
    // Only the address is kept, so the blueprint has to outlive this entry.
    _blueprint = &blueprint;
    Initialize(Items::Instance().GetById(blueprint.ItemId));
    Object().SetName(Equipment->NameKey() + "Blueprint");
    Object().SetActive(true);
}

void HangarBlueprintView::OnHover(bool isOver) {
    HangarCell::OnHover(isOver);
    if (!isOver) OnFocusLostSignal.Dispatch();
}

}  // namespace Korvane
