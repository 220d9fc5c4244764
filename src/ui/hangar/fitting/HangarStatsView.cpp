/*
 * Shows a value as a number and, on a bar, as a fraction of the attribute's maximum. Initialize
 * has to run first, since it fetches that maximum.
 */
#include "ui/hangar/fitting/HangarStatsView.h"

#include "core/settings/GameSettings.h"
#include "ui/hangar/cells/AttributeTexts.h"
#include "ui/widgets/TweenProgressBar.h"

namespace Korvane {

void HangarStatsView::Describe(Fields<HangarStatsView>& fields) {
    fields.Add("UiAttribute", &HangarStatsView::UiAttribute);
    fields.Add("Label", &HangarStatsView::Label);
    fields.Add("SliderTween", &HangarStatsView::SliderTween);
}

void HangarStatsView::Initialize() {
    const auto& limits = GameSettings::MaxAttributes();
    if (!limits.Contains(UiAttribute)) Log::Error("{}: {} has no maximum", Path(), EnumName(UiAttribute));
    // Without a configured maximum, 1 keeps the division in SetValue defined.
    _maxValue = limits.Get(UiAttribute, 1);
    SetValue(0);
}

void HangarStatsView::SetValue(float value) {
    const float fraction = value / _maxValue;
    // The exchange yields the old flag, so the first call sets the bar directly and later ones go
    // through SetValueTo. A value of 50 out of 200 gives 0.25.
    std::exchange(_valueInitialized, true) ? SliderTween->SetValueTo(fraction) : SliderTween->SetValue(fraction);
    Label->SetText(AttributeValueText(value));
}

}  // namespace Korvane
