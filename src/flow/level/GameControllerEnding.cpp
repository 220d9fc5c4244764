// How GameController ends a level: what is recorded, what is credited, and the call for the end dialog.

#include "combat/ship/Ship.h"
#include "core/catalogue/BlueprintsDatabase.h"
#include "core/cloud/GooInApReview.h"
#include "core/events/SignalProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/records/SaveData.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/IAchievementManager.h"
#include "core/utils/Approximately.h"
#include "core/utils/Utils.h"
#include "engine/scene/Scenes.h"
#include "flow/level/ComponentsCollector.h"
#include "flow/level/GameController.h"
#include "flow/results/EndGameFirstLevel.h"
#include "flow/results/MateriaCollector.h"
#include "flow/results/VictoryController.h"
#include "ui/endlevel/LevelEndResult.h"

namespace Korvane {

void GameController::EndLevel(bool isVictory) {
    if (std::exchange(_levelEnded, true)) return;

    if (isVictory) {
        RecordVictory();
    } else {
        EventManager::Instance()->PostNotification(EVENT_TYPE::END_MISSION_FAIL, this);
    }
    SetScrollTimeScale(0, 2);
    CreditComponents();
    CreditMateria(isVictory);
    SaveData::Save();
    StartRoutine(ShowEndDialog(isVictory));
}

void GameController::RecordVictory() {
    if (const auto review = Google::GooInApReview::Instance()) review->ShowPreview(Scenes::ActiveName());
    SaveData::Instance().MarkLevelPassed(Scenes::ActiveName());
    if (!Utils::IsTutorial()) {
        const int number = Utils::GetActiveSceneIdx();
        for (const Blueprint* blueprint : BlueprintsDatabase::Instance().GetByUnlockLevel(number)) {
            SaveData::Instance().GetPlayerData(0).AddBlueprint(blueprint->ItemId);
        }
        if (number != 1) ReportFlawlessFlight();
    }
    AnalyticsManager::ReportLevelComplete();
    EventManager::Instance()->PostNotification(EVENT_TYPE::END_MISSION_VICTORY, this);
    Achiever().ReportEndLevel();
}

void GameController::ReportFlawlessFlight() const {
    const auto ship = GetLocalPlayerShip();
    if (!ship) return;
    ship->IsHittedByEnemy() ? Achiever().ResetAvoidAllProjectiles() : Achiever().ReportAvoidAllProjectiles();
    if (Approximately(ship->HealthProgress(), 1)) Achiever().ReportEndGameFullHealth();
}

void GameController::CreditComponents() const {
    auto& player = Service<PlayerDataFasade>();
    int total = 0;
    for (int kind = 0; kind < std::ssize(_compollector->CollectedByShip); ++kind) {
        const int amount = _compollector->CollectedByShip[kind] + _compollector->CollectedByStation[kind];
        player.AddComponent(kind, amount);
        total += amount;
    }
    player.Save();
    Achiever().ReportComponentsCollected(total);
}

void GameController::CreditMateria(bool isVictory) const {
    if (!_materiaCollector) return;
    const auto results = VictoryController::Instance();
    // A defeat pays half of the collected materia, rounded down, rather than all of it: the end dialog shows the full
    // amount with "-50%" beside it, and that mark is the rule the player is told. The first level always shows three
    // stars and their bonus, so it pays that too.
    const int collected = _materiaCollector->Collected();
    int amount = isVictory ? collected : collected / 2;
    if (isVictory && (IsFirstLevel() || results->GetCountStars() > 2)) amount = results->GetMateriaWithBonus();
    Service<PlayerDataFasade>().AddMateria(amount);
    Achiever().ReportMateriaCollected(amount);
}

Routine GameController::ShowEndDialog(bool isVictory) {
    // Taken now, so that the dialog shows what was credited and not what drifts in afterwards.
    const UI::Ingame::Endlevel::LevelEndResult result{
        isVictory, {_compollector->CollectedByShip, _compollector->CollectedByStation}};
    if (_materiaCollector) _materiaCollector->Dispose();

    const Wait pause = isVictory ? EndOfFrame() : Seconds(LoseDialogDelay);
    co_await pause;
    SignalProvider::ShowLevelendDialogSignal().Dispatch(result);
}

}  // namespace Korvane
