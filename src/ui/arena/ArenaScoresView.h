#pragma once

#include "core/Prelude.h"

namespace Korvane {

class LabelCounterEffect;
class ScoreCounter;

/// The score during an arena run, counting up to each new value.
class ArenaScoresView : public Component {
public:
    static void Describe(Fields<ArenaScoresView>&) {}

    void Initialize(ScoreCounter& scoreCounter);

private:
    void OnDestroy() override;
    void OnScoreChanged(int score);

    Ref<LabelCounterEffect> _scoreCounterEffect;
    Ref<ScoreCounter> _scoreCounter;
};

}  // namespace Korvane
