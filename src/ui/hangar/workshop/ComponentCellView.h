#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {

/// One square of the component grid: empty, or a component of the blueprint or item that the grid shows.
class ComponentCellView : public Component, public InterfaceListener {
public:
    enum class ViewMode { Blueprint, Deconstrucion };

    static constexpr int NoComponent = -1;

    static void Describe(Fields<ComponentCellView>& fields);

    Ref<Picture> Icon;
    Ref<Picture> DeconstructHighlight;
    Ref<SceneObject> HoverCell;
    /// Picked to be kept when the item is taken apart.
    bool IsRecycled = false;
    /// The player owns the component.
    bool IsAvailable = false;
    /// Carries the kind of component and this cell.
    Signal<int, Ref<ComponentCellView>> OnClickSignal;

    int ComponentId() const { return _componentId; }
    bool HasComponent() const { return _componentId != NoComponent; }
    void SetComponent(int id);
    void Hide() { SetComponent(NoComponent); }

    /// The cell takes clicks only while an item is being taken apart.
    void SetMode(ViewMode mode);
    void SetAvailable(bool isAvailable);
    void SetRecycled(bool isRecycled);
    void InvertDeconstructState() { SetRecycled(!IsRecycled); }
    void MarkDeconstruct() { SetRecycled(false); }
    void MarkRecylce() { SetRecycled(true); }

    void OnClick() override;
    void OnHover(bool isOver) override { HoverCell->SetActive(isOver); }

private:
    void UpdateVisibility();

    /// Behind a component that the player lacks.
    Ref<SceneObject> _missingMark;
    ViewMode _mode = ViewMode::Blueprint;
    int _componentId = NoComponent;
};

}  // namespace Korvane
