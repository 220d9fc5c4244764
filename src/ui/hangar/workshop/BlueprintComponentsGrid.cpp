/*
 * Keeps a fixed set of cells and fills them by position, for building as well as for taking apart.
 * The cells hold the state: marking writes to them, and the questions about construction and
 * recycling read it back. So the components must be shown before they are marked, and marked
 * before IsConstructionAvailable() is asked.
 */
#include "ui/hangar/workshop/BlueprintComponentsGrid.h"

#include <fmt/format.h>

#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/EnumerableExtensions.h"

namespace Korvane {

void BlueprintComponentsGrid::Describe(Fields<BlueprintComponentsGrid>& fields) {
    fields.Add("ComponentsContainer", &BlueprintComponentsGrid::ComponentsContainer);
    fields.Add("_idleHint", &BlueprintComponentsGrid::_idleHint);
}

void BlueprintComponentsGrid::CreateComponentsGrid() {
    SceneObject& sample = ComponentsContainer->Child(0);
    // The copies are made from an active sample, which is hidden again after the loop.
    sample.SetActive(true);
    for (int position = 0; position < CellCount; ++position) {
        const auto cell = Instantiate(sample, ComponentsContainer)->Get<ComponentCellView>();
        cell->Object().SetName(fmt::format("Cell{}", position));
        cell->Hide();
        cell->OnClickSignal.AddListener(
            this, [this](int id, Ref<ComponentCellView> clicked) { OnComponentSelectedSignal.Dispatch(id, clicked); });
        ComponentCells.push_back(cell);
    }
    sample.SetActive(false);
}

void BlueprintComponentsGrid::SetMode(ViewMode mode) {
    _mode = mode;
    for (const auto& cell : ComponentCells) cell->SetMode(mode);
    // Sent last, so that a listener asking IsBlueprintMode() already gets the new mode.
    OnModeChangedSignal.Dispatch(mode);
}

void BlueprintComponentsGrid::ShowBlueprintComponents(Components components) {
    // Empties the cells that the new list does not use, which would otherwise keep their former
    // components.
    HideComponents();
    for (const auto& [id, position] : components) ComponentCells.at(position)->SetComponent(id);
    if (_idleHint) _idleHint->SetActive(components.empty());
}

void BlueprintComponentsGrid::HideComponents() {
    for (const auto& cell : ComponentCells) cell->Hide();
    if (_idleHint) _idleHint->SetActive(true);
}

void BlueprintComponentsGrid::MarkAvailableComponents(Components components) {
    // A copy to count down from. With two owned of a kind that is needed three times, the first
    // two cells become available and the third does not.
    ComponentCounts owned = Service<PlayerDataFasade>().GetComponents();
    for (const auto& [id, position] : components) {
        const bool isOwned = owned.at(id) > 0;
        ComponentCells.at(position)->SetAvailable(isOwned);
        if (isOwned) --owned[id];
    }
}

bool BlueprintComponentsGrid::IsConstructionAvailable() const {
    // Empty cells pass, so a bare bench counts as available too.
    return std::ranges::all_of(ComponentCells,
                               [](const auto& cell) { return !cell->HasComponent() || cell->IsAvailable; });
}

void BlueprintComponentsGrid::MarkDeconstructed() {
    for (const auto& cell : ComponentCells) {
        if (cell->HasComponent()) cell->MarkDeconstruct();
    }
}

ComponentCounts BlueprintComponentsGrid::GetRecycledComponents() const {
    ComponentCounts counts{};
    for (const auto& cell : ComponentCells) {
        if (cell->HasComponent() && cell->IsRecycled) ++counts.at(cell->ComponentId());
    }
    return counts;
}

Ref<ComponentCellView> BlueprintComponentsGrid::GetRandomCell(
    const std::function<bool(const ComponentCellView&)>& selector) const {
    // A copy, since the cells that do not match are erased from it.
    auto matching = ComponentCells;
    std::erase_if(matching, [&](const auto& cell) { return !selector(*cell); });
    return PickRandom(matching);
}

}  // namespace Korvane
