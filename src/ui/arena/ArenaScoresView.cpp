/*
 * Shows a run's score on a counter label found among the object's children. Initialize subscribes
 * to the score counter and shows the current score at once; later changes come by signal and are
 * animated, until OnDestroy takes the listener off.
 */
#include "ui/arena/ArenaScoresView.h"

#include <fmt/format.h>

#include "core/settings/Localizer.h"
#include "flow/arena/ArenaController.h"
#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane {

void ArenaScoresView::Initialize(ScoreCounter& scoreCounter) {
    _scoreCounter = &scoreCounter;
    scoreCounter.OnScoreChangedSignal.AddListener(this, &ArenaScoresView::OnScoreChanged);
    _scoreCounterEffect = Object().GetInChildren<LabelCounterEffect>(Search::IncludeInactive);
    if (!_scoreCounterEffect) {
        Log::Error("ArenaScoresView {} has no LabelCounterEffect", Object().Path());
        return;
    }
    // The inner "{0}" goes in as an argument, so fmt leaves it standing: "Score" gives the mask
    // "Score: {0}".
    _scoreCounterEffect->SetMask(fmt::format("{}: {}", Localizer::Get("Score"), "{0}"));
    _scoreCounterEffect->SetValue(scoreCounter.Score());
}

void ArenaScoresView::OnScoreChanged(int score) {
    if (_scoreCounterEffect) _scoreCounterEffect->SetValueAnimated(score);
}

void ArenaScoresView::OnDestroy() {
    if (_scoreCounter) _scoreCounter->OnScoreChangedSignal.RemoveListeners(this);
}

}  // namespace Korvane
