/*
 * Shows how an arena run changed the score. OnInitialize reads three numbers from the run and
 * hands them to CountScore, which plays them out over time.
 */
#include "ui/endlevel/ScoreSection.h"

#include "core/services/ServiceLocator.h"
#include "engine/widgets/text/Label.h"
#include "flow/arena/ArenaController.h"
#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane::UI::Arena::Endlevel {

void ScoreSection::Describe(Fields<ScoreSection>& fields) {
    fields.Add("_totalScoreLabel", &ScoreSection::_totalScoreLabel);
    fields.Add("_gainedScoreLabel", &ScoreSection::_gainedScoreLabel);
    fields.Add("_animationDelay", &ScoreSection::_animationDelay);
}

void ScoreSection::OnInitialize() {
    // Hidden before anything can return early, so a defeat or a missing run leaves no stale gain
    // on show.
    _gainedScoreLabel->Object().SetActive(false);
    const auto run = Servicer().GetService<ArenaController>();
    if (!run) {
        Log::Error("The arena's end dialog has no run to show the score of");
        return;
    }
    const FetchedScore score = run->GetFetchedScore();
    StartRoutine(CountScore(score.Initial, score.Earned, score.Final));
}

// With 100, 20 and 120, the label stands at 100 for the delay and then counts to 120; after a
// victory "+20" appears as the count starts.
Routine ScoreSection::CountScore(int initial, int earned, int final) {
    _totalScoreLabel->SetValue(initial);
    co_await Seconds(_animationDelay);
    _totalScoreLabel->SetValueAnimated(final, false);
    if (!LevelResult().IsVictory) co_return;
    _gainedScoreLabel->Object().SetActive(true);
    _gainedScoreLabel->SetText("+" + std::to_string(earned));
}

}  // namespace Korvane::UI::Arena::Endlevel
