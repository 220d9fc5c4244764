#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/BaseAnimatedDialog.h"
#include "ui/endlevel/LevelEndResult.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

using UI::Ingame::Endlevel::LevelEndResult;

/// What both modes show when a level is over: the outcome, the stars and the materia, and the way back to the lobby.
class EndlevelDialogView : public BaseAnimatedDialog {
public:
    static void Describe(Fields<EndlevelDialogView>& fields);

    /// Announces the end of the level to the rest of the game.
    void Initialize(const LevelEndResult& levelResult);
    /// The template calls this once it has opened. Until the result has been shown, the player cannot continue.
    void ShowResult();
    void SetTitleKey(std::string localeKey);

    const LevelEndResult& LevelResult() const { return _levelResult; }

protected:
    virtual void OnInitialize() {}

private:
    Routine RevealResult();
    Routine RevealBonus();
    void ShowBonusMark(std::string text);
    void Backa();

    Ref<Label> _titleLabel;
    Ref<Button> _continueBtn;
    Ref<SceneObject> _windowInfo;
    Ref<Label> _countMateriaText;
    Ref<Label> _countDestroyedEnemyText;
    Ref<Label> _countBonusText;
    Ref<Label> _countMateriaBonusText;
    std::vector<Ref<SceneObject>> _stars;
    std::vector<Ref<SceneObject>> _starsHighlights;
    Ref<SceneObject> _bonus;
    std::vector<Ref<SceneObject>> _victoryEffects;
    std::vector<Ref<SceneObject>> _looseEffects;
    float _pauseShowBonusPercent = 0.2f;
    float _pauseShowBonus = 0.4f;
    LevelEndResult _levelResult;
};

}  // namespace Korvane
