#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/catalogue/ShipEquipment.h"

namespace Engine {
class Label;
class Picture;
class Table;
}  // namespace Engine

namespace Korvane {

class StorageTooltipField;

/// An item's name, description and attributes, beside its cell. It stays inside the widget above it.
class EquipmentTooltip : public Component {
public:
    static void Describe(Engine::Fields<EquipmentTooltip>& fields);

    /// From the cell to the tooltip's object, which lies on the middle of the background's left edge.
    Vec2 Offset{0, 0};
    Ref<Label> TitleLabel;
    Ref<Picture> BackSprite;
    /// Without any rows.
    int BackSpriteBaseHeight = 0;
    Ref<SceneObject> FieldSample;
    /// Where its x would be greater, the tooltip goes to the cell's left.
    float LocalPosLimit = 950;
    std::vector<Ref<StorageTooltipField>> Fields;

    void Show(const EquipmentPtr& equipment, Ref<SceneObject> widgetTransf);
    void Hide();

    /// Empty for an item that has none.
    static std::string GetDescription(const std::string& nameKey);

protected:
    static std::vector<ShipIngameAttribute> AllAttributes();

    /// Adds the rows that follow the description.
    virtual void FillFields(const ShipEquipment& equipment);
    /// Less energy and a shorter cooldown are the better values, except against an empty slot: any system is better
    /// than none.
    void AddAttributeRow(ShipIngameAttribute attribute, float alt, float current, bool ignoreCurrent,
                         bool againstEmptySlot = false);
    void AlignToTarget();

    Ref<SceneObject> _target;

private:
    void OnCreate() override;
    StorageTooltipField& NextField();
    void AddDescriptionRow(const ShipEquipment& equipment);
    void ResizeGrid();
    void Reposition(const SceneObject& widgetTransf, bool inversePos);
    void KeepInsideFrame();

    Ref<Table> _grid;
    std::size_t _rowsShown = 0;
};

}  // namespace Korvane
