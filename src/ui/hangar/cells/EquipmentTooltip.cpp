/*
 * Builds a tooltip from a pool of rows and places it beside a cell. Show resets the rows, writes
 * the title, the description if there is one, and then the rows of FillFields, which a subclass
 * can replace. NextField hands out the pooled rows in order, and _rowsShown counts those in use.
 * The background gets its height before the tooltip is placed, since the placement measures it.
 */
#include "ui/hangar/cells/EquipmentTooltip.h"

#include "core/settings/GameSettings.h"
#include "engine/widgets/layout/Table.h"
#include "engine/widgets/pictures/Picture.h"
#include "ui/hangar/cells/AttributeTexts.h"
#include "ui/hangar/cells/StorageTooltipField.h"

namespace Korvane {

using enum ShipIngameAttribute;

void EquipmentTooltip::Describe(Engine::Fields<EquipmentTooltip>& fields) {
    fields.Add("Offset", &EquipmentTooltip::Offset);
    fields.Add("TitleLabel", &EquipmentTooltip::TitleLabel);
    fields.Add("BackSprite", &EquipmentTooltip::BackSprite);
    fields.Add("BackSpriteBaseHeight", &EquipmentTooltip::BackSpriteBaseHeight);
    fields.Add("FieldSample", &EquipmentTooltip::FieldSample);
    fields.Add("LocalPosLimit", &EquipmentTooltip::LocalPosLimit);
}

void EquipmentTooltip::OnCreate() {
    // New rows are created under the sample's parent, so that object must carry the Table.
    _grid = FieldSample->Parent()->Get<Table>();
    Hide();
}

void EquipmentTooltip::Show(const EquipmentPtr& equipment, Ref<SceneObject> widgetTransf) {
    Hide();
    TitleLabel->SetText(Localizer::Get(equipment->NameKey() + "Title"));
    AddDescriptionRow(*equipment);
    FillFields(*equipment);
    Object().SetActive(true);
    ResizeGrid();
    _target = widgetTransf;
    AlignToTarget();
}

void EquipmentTooltip::Hide() {
    Object().SetActive(false);
    for (const auto& field : Fields) field->Hide();
    _rowsShown = 0;
}

std::string EquipmentTooltip::GetDescription(const std::string& nameKey) {
    const std::string key = nameKey + "Description";
    const std::string text = Localizer::Get(key);
    // A lookup that answers with the key itself is taken to mean that there is no text.
    return text == key ? std::string() : text;
}

// Covers the values from 0 to SystemCooldown, which also sets the order of the rows; an attribute
// declared after SystemCooldown would get no row.
std::vector<ShipIngameAttribute> EquipmentTooltip::AllAttributes() {
    std::vector<ShipIngameAttribute> all;
    for (int i = 0; i <= static_cast<int>(SystemCooldown); ++i) all.push_back(static_cast<ShipIngameAttribute>(i));
    return all;
}

void EquipmentTooltip::FillFields(const ShipEquipment& equipment) {
    for (const ShipIngameAttribute attribute : AllAttributes()) {
        if (!equipment.HasAttribute(attribute)) continue;
        const float value = equipment.ValueOf(attribute) + GameSettings::GetDefaultAttributeValue(attribute);
        AddAttributeRow(attribute, GameSettings::GetHangarScaleForAttribute(attribute) * value, 0, true);
    }
}

void EquipmentTooltip::AddAttributeRow(ShipIngameAttribute attribute, float alt, float current, bool ignoreCurrent,
                                       bool againstEmptySlot) {
    StorageTooltipField& field = NextField();
    field.Show(AttributeTitle(attribute), alt, current, ignoreCurrent);
    const bool lowerIsBetter = attribute == SystemEnergyConsumption || attribute == SystemCooldown;
    // Works on the tint that Show has just set, so it cannot come earlier.
    if (lowerIsBetter && !againstEmptySlot) field.InvertColor();
}

void EquipmentTooltip::AddDescriptionRow(const ShipEquipment& equipment) {
    const std::string description = GetDescription(equipment.NameKey());
    if (description.empty()) return;
    StorageTooltipField& field = NextField();
    field.ShowTitleOnly(description);
    field.ConstrainTitleLabel(TitleLabel->Width());
}

StorageTooltipField& EquipmentTooltip::NextField() {
    // The pool grows only when each of its rows is taken: with 4 rows in it, a tooltip of 6
    // creates 2 and keeps them for later.
    if (_rowsShown == Fields.size()) {
        Fields.push_back(Instantiate(*FieldSample, _grid->Object())->Get<StorageTooltipField>());
    }
    return *Fields[_rowsShown++];
}

void EquipmentTooltip::ResizeGrid() {
    _grid->Reposition();
    // Read after the table has laid out the new rows. The fraction is dropped: 40 + 62.7 gives
    // 102.
    BackSprite->SetHeight(std::trunc(BackSpriteBaseHeight + _grid->Height()));
}

void EquipmentTooltip::AlignToTarget() {
    Reposition(*_target, false);
    if (Object().LocalPosition().x > LocalPosLimit) Reposition(*_target, true);
    KeepInsideFrame();
}

void EquipmentTooltip::Reposition(const SceneObject& widgetTransf, bool inversePos) {
    // The left position mirrors the right one: an offset of 60 and a width of 300 give -360, which
    // leaves the right edge 60 before the cell's position.
    const float x = inversePos ? -Offset.x - BackSprite->Width() : Offset.x;
    const Vec2 cell = Object().Parent()->InverseTransformPoint(widgetTransf.Position());
    Object().SetLocalPosition(cell + Vec2(x, Offset.y));
}

void EquipmentTooltip::KeepInsideFrame() {
    const Rect frame = Object().Parent()->GetInParents<Widget>()->WorldArea();
    const Rect own = BackSprite->WorldArea();
    // Each axis moves by its overshoot alone: a right edge at 120 in a frame that ends at 100
    // gives -20, an edge inside gives 0.
    Object().Translate(glm::max(frame.Min - own.Min, 0.f) + glm::min(frame.Max - own.Max, 0.f));
}

}  // namespace Korvane
