#pragma once

#include "ui/endlevel/ArenaEndLevelDialogView.h"

namespace Korvane {
class LabelCounterEffect;
}

namespace Korvane::UI::Arena::Endlevel {

/// The score that the run began with, counting up or down to what it ended with.
class ScoreSection : public SectionBase {
public:
    static void Describe(Fields<ScoreSection>& fields);

    Routine CountScore(int initial, int earned, int final);

private:
    void OnInitialize() override;

    Ref<LabelCounterEffect> _totalScoreLabel;
    Ref<Label> _gainedScoreLabel;
    float _animationDelay = 2;
};

}  // namespace Korvane::UI::Arena::Endlevel
