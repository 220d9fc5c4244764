#include "ui/endlevel/ScoreSection.h"

#include "engine/widgets/text/Label.h"
#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane::UI::Arena::Endlevel {

void ScoreSection::Describe(Fields<ScoreSection>& fields) {
    fields.Add("_totalScoreLabel", &ScoreSection::_totalScoreLabel);
    fields.Add("_gainedScoreLabel", &ScoreSection::_gainedScoreLabel);
    fields.Add("_animationDelay", &ScoreSection::_animationDelay);
}

void ScoreSection::OnInitialize() { _gainedScoreLabel->Object().SetActive(false); }

Routine ScoreSection::CountScore(int initial, int earned, int final) {
    _totalScoreLabel->SetValue(initial);
    co_await Seconds(_animationDelay);
    _totalScoreLabel->SetValueAnimated(final, false);
    if (!LevelResult().IsVictory) co_return;
    _gainedScoreLabel->Object().SetActive(true);
    _gainedScoreLabel->SetText("+" + std::to_string(earned));
}

}  // namespace Korvane::UI::Arena::Endlevel
