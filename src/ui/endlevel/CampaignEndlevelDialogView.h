#pragma once

#include "ui/endlevel/EndlevelDialogView.h"

namespace Engine {
class Grid;
class Picture;
}  // namespace Engine

namespace Korvane {

/// How many components of one kind were collected.
class ComponentTotalCellView : public Component {
public:
    static void Describe(Fields<ComponentTotalCellView>& fields);

    void Initialize(int idx, int amount);

    Ref<Picture> Icon;
    Ref<Engine::Label> Label;
    Ref<Picture> CellBack;
};

/// The end of a mission: adds the components that the ship and the station collected, and the blueprints just won.
class CampaignEndlevelDialogView : public EndlevelDialogView {
public:
    static void Describe(Fields<CampaignEndlevelDialogView>& fields);

    bool IsVictory() const { return LevelResult().IsVictory; }

    float Scale = 2;
    Ref<ComponentTotalCellView> CellSample;
    Ref<Grid> PlayerGrid;
    Ref<Grid> StationGrid;

private:
    void OnInitialize() override;
    void Fill(Grid& grid, const ComponentCounts& counts) const;
    void ShowNewBlueprints() const;

    Ref<SceneObject> _blueprints;
    /// Has a picture and a label below it, and is copied into its own parent.
    Ref<SceneObject> _blueprintSample;
};

}  // namespace Korvane
