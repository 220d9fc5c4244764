#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/records/ComponentCounts.h"
#include "ui/hangar/workshop/ComponentCellView.h"

namespace Korvane {

/// The bench: lays out the components of the blueprint to be built, or of the item to be taken apart.
class BlueprintComponentsGrid : public Component {
public:
    using ViewMode = ComponentCellView::ViewMode;
    using Components = std::span<const Blueprint::BlueprintComponent>;

    static constexpr int CellCount = Blueprint::CellCount;

    static void Describe(Fields<BlueprintComponentsGrid>& fields);

    /// Its first child is the sample of a cell.
    Ref<SceneObject> ComponentsContainer;
    Signal<ViewMode> OnModeChangedSignal;
    Signal<int, Ref<ComponentCellView>> OnComponentSelectedSignal;
    /// By position.
    std::vector<Ref<ComponentCellView>> ComponentCells;

    bool IsBlueprintMode() const { return _mode == ViewMode::Blueprint; }
    void SetMode(ViewMode mode);

    void ShowBlueprintComponents(Components components);
    void HideComponents();

    /// Of several components of one kind, the first in the list get those that the player owns.
    void MarkAvailableComponents(Components components);
    bool IsConstructionAvailable() const;

    /// Takes back every pick.
    void MarkDeconstructed();
    ComponentCounts GetRecycledComponents() const;
    /// Null if no cell matches.
    Ref<ComponentCellView> GetRandomCell(const std::function<bool(const ComponentCellView&)>& selector) const;

private:
    void OnStart() override { CreateComponentsGrid(); }
    void CreateComponentsGrid();

    ViewMode _mode = ViewMode::Blueprint;
    /// Says what the bench is for, while nothing lies on it.
    Ref<SceneObject> _idleHint;
};

}  // namespace Korvane
