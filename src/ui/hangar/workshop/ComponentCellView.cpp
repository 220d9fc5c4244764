/*
 * Draws one square of the grid from three stored inputs: the kind of component, the mode, and
 * whether the player has it. Each setter keeps its input and then has the visible parts worked out
 * afresh from all three. A click only reports the kind and this cell, so the choice is left to the
 * listener.
 */
#include "ui/hangar/workshop/ComponentCellView.h"

#include <fmt/format.h>

#include "engine/widgets/input/HitArea.h"

namespace Korvane {

void ComponentCellView::Describe(Fields<ComponentCellView>& fields) {
    fields.Add("Icon", &ComponentCellView::Icon);
    fields.Add("DeconstructHighlight", &ComponentCellView::DeconstructHighlight);
    fields.Add("HoverCell", &ComponentCellView::HoverCell);
    fields.Add("_missingMark", &ComponentCellView::_missingMark);
}

void ComponentCellView::SetComponent(int id) {
    _componentId = id;
    // An empty cell keeps its former sprite, which does no harm because the icon is hidden below.
    if (HasComponent()) {
        Icon->SetSpriteName(fmt::format("BlueprintComponent{}", id));
        Icon->UseNaturalSize();
    }
    UpdateVisibility();
}

void ComponentCellView::SetMode(ViewMode mode) {
    _mode = mode;
    UpdateVisibility();
}

void ComponentCellView::SetAvailable(bool isAvailable) {
    IsAvailable = isAvailable;
    Icon->Tint = isAvailable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    UpdateVisibility();
}

// Whatever comes out of an item counts as available, so the red tint and the missing mark go away
// even if the player has none in stock.
void ComponentCellView::SetRecycled(bool isRecycled) {
    SetAvailable(true);
    IsRecycled = isRecycled;
    DeconstructHighlight->SetSpriteName(isRecycled ? "DisassembleSelection" : "DisassembleHighlight");
    DeconstructHighlight->UseNaturalSize();
}

void ComponentCellView::OnClick() {
    // Without this test an empty cell would send NoComponent, -1, as a kind.
    if (HasComponent()) OnClickSignal.Dispatch(_componentId, this);
}

void ComponentCellView::UpdateVisibility() {
    const bool canBePicked = HasComponent() && _mode == ViewMode::Deconstrucion;
    Icon->Object().SetActive(HasComponent());
    DeconstructHighlight->Object().SetActive(canBePicked);
    _missingMark->SetActive(HasComponent() && !IsAvailable);
    // Only a cell that can be picked takes the pointer: a blank cell of the bench shows no hover frame.
    Object().Get<HitArea>()->SetEnabled(canBePicked);
}

}  // namespace Korvane
