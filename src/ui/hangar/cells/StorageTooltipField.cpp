/*
 * Shows one reusable row in either of two forms: an attribute with its numbers, or a title alone.
 * Hide undoes what a description changed, so a row has to be hidden before it is used again in the
 * other form.
 */
#include "ui/hangar/cells/StorageTooltipField.h"

#include "core/utils/Approximately.h"
#include "ui/hangar/cells/AttributeTexts.h"

namespace Korvane {

void StorageTooltipField::Describe(Fields<StorageTooltipField>& fields) {
    fields.Add("TitleLabel", &StorageTooltipField::TitleLabel);
    fields.Add("ValueLabel", &StorageTooltipField::ValueLabel);
    fields.Add("TotalLabel", &StorageTooltipField::TotalLabel);
    fields.Add("PositiveColor", &StorageTooltipField::PositiveColor);
    fields.Add("NegativeColor", &StorageTooltipField::NegativeColor);
    fields.Add("NeutralColor", &StorageTooltipField::NeutralColor);
    fields.Add("Separator", &StorageTooltipField::Separator);
}

void StorageTooltipField::Show(std::string title, float alt, float current, bool ignoreCurrent) {
    TitleLabel->SetText(std::move(title));
    ValueLabel->SetText(AttributeValueText(alt));
    TotalLabel->SetText(AttributeValueText(current));
    // Nearly equal numbers count as equal here, so that float noise does not pass for a gain or a
    // loss.
    const bool differs = !ignoreCurrent && !Approximately(current, alt);
    ValueLabel->Tint = !differs ? NeutralColor : current < alt ? PositiveColor : NegativeColor;
    // ValueLabel is not switched on here: after a description, that is left to Hide.
    TotalLabel->Object().SetActive(!ignoreCurrent);
    Separator->SetActive(!ignoreCurrent);
    Object().SetActive(true);
}

void StorageTooltipField::InvertColor() {
    ValueLabel->Tint = ValueLabel->Tint == PositiveColor ? NegativeColor : PositiveColor;
}

void StorageTooltipField::ShowTitleOnly(std::string title) {
    TitleLabel->SetText(std::move(title));
    ShowNumbers(false);
    Object().SetActive(true);
}

void StorageTooltipField::ConstrainTitleLabel(float width) {
    const auto row = Object().Get<Widget>();
    // Recorded on the first call only, before anything is resized; a later record could take a
    // stretched size for the authored one.
    if (!_authoredSizes) _authoredSizes = {TitleLabel->Size(), row->Size()};
    TitleLabel->Overflow = Overflow::GrowHeight;
    TitleLabel->SetWidth(width);
    // A third of the authored row height serves as padding: text 48 high in a row authored at 30
    // gives 58.
    row->SetHeight(TitleLabel->Height() + _authoredSizes->Row.y / 3);
}

void StorageTooltipField::Hide() {
    Object().SetActive(false);
    ShowNumbers(true);
    // A row that never held a description has no sizes to restore.
    if (!_authoredSizes) return;
    TitleLabel->Overflow = Overflow::Shrink;
    TitleLabel->SetSize(_authoredSizes->Title);
    Object().Get<Widget>()->SetSize(_authoredSizes->Row);
}

void StorageTooltipField::ShowNumbers(bool shown) {
    ValueLabel->Object().SetActive(shown);
    TotalLabel->Object().SetActive(shown);
    Separator->SetActive(shown);
}

}  // namespace Korvane
