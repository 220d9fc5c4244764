/*
 * Runs the end of a level in two phases. Initialize stores the result, tells the rest of the game,
 * dresses the dialog for victory or defeat and lets a subclass add its part. ShowResult then fills
 * in the numbers and starts a routine that reveals the stars and the bonus one after another. The
 * continue button is disabled in the first phase and enabled at the end of that routine, after
 * which Backa leads to the lobby.
 */
#include "ui/endlevel/EndlevelDialogView.h"

#include <fmt/format.h>

#include "core/events/SignalProvider.h"
#include "core/utils/Utils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "flow/camera/CameraController.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "flow/results/MateriaCollector.h"
#include "flow/results/VictoryController.h"
#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane {
namespace {

constexpr int AllStars = 3;
constexpr float StarInterval = 0.1f;
constexpr float HighlightInterval = 0.2f;

/// A label with a counter beside it counts up to the number.
void ShowNumber(Label& label, int number, std::string_view unit = "") {
    if (const auto counter = label.Object().Get<LabelCounterEffect>()) {
        // The doubled braces leave a plain {0} for the counter to put its number in: the unit " %"
        // gives the mask "{0} %".
        counter->SetMask(fmt::format("{{0}}{}", unit));
        counter->SetValueAnimated(0, number, false);
    } else {
        label.SetText(fmt::format("{}{}", number, unit));
    }
}

}  // namespace

void EndlevelDialogView::Describe(Fields<EndlevelDialogView>& fields) {
    fields.Include<BaseAnimatedDialog>();
    fields.Add("_titleLabel", &EndlevelDialogView::_titleLabel);
    fields.Add("_continueBtn", &EndlevelDialogView::_continueBtn);
    fields.Add("_windowInfo", &EndlevelDialogView::_windowInfo);
    fields.Add("_countMateriaText", &EndlevelDialogView::_countMateriaText);
    fields.Add("_countDestroyedEnemyText", &EndlevelDialogView::_countDestroyedEnemyText);
    fields.Add("_countBonusText", &EndlevelDialogView::_countBonusText);
    fields.Add("_countMateriaBonusText", &EndlevelDialogView::_countMateriaBonusText);
    fields.Add("_stars", &EndlevelDialogView::_stars);
    fields.Add("_starsHighlights", &EndlevelDialogView::_starsHighlights);
    fields.Add("_bonus", &EndlevelDialogView::_bonus);
    fields.Add("_victoryEffects", &EndlevelDialogView::_victoryEffects);
    fields.Add("_looseEffects", &EndlevelDialogView::_looseEffects);
    fields.Add("_pauseShowBonusPercent", &EndlevelDialogView::_pauseShowBonusPercent);
    fields.Add("_pauseShowBonus", &EndlevelDialogView::_pauseShowBonus);
    // Bound by name, so the string has to match the one that the template calls.
    fields.Handler("ShowResult", &EndlevelDialogView::ShowResult);
}

void EndlevelDialogView::Initialize(const LevelEndResult& levelResult) {
    GameManager::Instance()->SetIsShowLevelEnded(true);
    // Stored before OnInitialize runs, because subclasses read it through LevelResult().
    _levelResult = levelResult;
    const bool isVictory = levelResult.IsVictory;
    // Has to go out before OnInitialize: the arena's sections ask the run for its score and
    // prizes, and by then it must know that it is over.
    SignalProvider::OnLevelEndedSignal().Dispatch(isVictory);

    CameraController::Instance()->ShowBlur();
    if (!isVictory) CameraController::Instance()->ShowColorTone();

    _continueBtn->Object().SetActive(true);
    _continueBtn->SetEnabled(false);
    _continueBtn->Clicked.Set(this, &EndlevelDialogView::Backa);
    SetTitleKey(isVictory ? "MissionCompleteLabel" : "MissionFailedLabel");
    for (const auto& effect : isVictory ? _victoryEffects : _looseEffects) effect->SetActive(true);
    // Comes last, so that a subclass can still change the title or anything else set above.
    OnInitialize();
}

void EndlevelDialogView::SetTitleKey(std::string localeKey) { _titleLabel->SetKey(std::move(localeKey)); }

void EndlevelDialogView::ShowResult() {
    // The bonus and its mark stay hidden until RevealResult reaches them. A victory with fewer
    // than three stars shows neither, and a defeat shows the mark alone.
    _bonus->SetActive(false);
    _countMateriaBonusText->Object().SetActive(false);
    _windowInfo->SetActive(true);

    // What the level paid, which the bonus is counted from: not every piece picked up, since the station salvages only
    // every other one that reaches it, and nothing that reaches it after the end.
    const auto* collector = GameController::Instance()->MateriaCollector();
    ShowNumber(*_countMateriaText, collector ? collector->Collected() : 0);
    const auto results = VictoryController::Instance();
    // The cast drops the fraction, so 99.9 reads as 99 % and not as 100 %.
    ShowNumber(*_countDestroyedEnemyText, static_cast<int>(results->GetPercentDestroyedEnemies()), " %");
    StartRoutine(RevealResult());
}

Routine EndlevelDialogView::RevealResult() {
    if (_levelResult.IsVictory) {
        // The burning ship's escape is a triumph however little it shot.
        const int stars = Utils::GetActiveSceneIdx() == 1 ? AllStars : VictoryController::Instance()->GetCountStars();
        for (int i = 0; i < stars; ++i) {
            // The list must hold as many objects as there are stars, since at() throws beyond its
            // end.
            _stars.at(i)->SetActive(true);
            co_await Seconds(StarInterval);
        }
        // Awaited, not just started, so that the continue button stays disabled until the bonus is
        // out.
        if (stars == AllStars) co_await RevealBonus();
    } else {
        ShowBonusMark("-50%");
    }
    _continueBtn->SetEnabled(true);
}

Routine EndlevelDialogView::RevealBonus() {
    for (const auto& highlight : _starsHighlights) {
        highlight->SetActive(true);
        co_await Seconds(HighlightInterval);
    }

    const auto results = VictoryController::Instance();
    co_await Seconds(_pauseShowBonusPercent);
    // Rounded to a whole number, unlike the share of destroyed enemies: 24.6 gives "+25 %".
    ShowBonusMark(fmt::format("+{:.0f} %", results->BonusPercentForThreeStars()));
    results->PlayBonusPercentSound();

    co_await Seconds(_pauseShowBonus);
    _bonus->SetActive(true);
    ShowNumber(*_countBonusText, results->GetMateriaBonus());
    results->PlayBonusSound();
}

void EndlevelDialogView::ShowBonusMark(std::string text) {
    _countMateriaBonusText->Object().SetActive(true);
    _countMateriaBonusText->SetText(std::move(text));
}

void EndlevelDialogView::Backa() {
    // Disabled at once, so that a second click cannot ask for the lobby again.
    _continueBtn->SetEnabled(false);
    GameManager::Instance()->SetIsShowLevelEnded(false);
    GameController::Instance()->BackToLobby(0, false);
}

}  // namespace Korvane
