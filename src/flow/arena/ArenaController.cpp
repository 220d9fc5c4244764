/*
 * Runs the rules of an arena level: scoring, harder enemies after each win, the time limit, and
 * the rewards or losses at the end. ArenaController feeds the spawner's signal to a ScoreCounter
 * and an ArenaDifficultyController. When the level ends, it updates the streak, then the
 * equipment, then the score, and saves them in ArenaProgress. Listeners are registered on signals
 * that these objects do not own, so Dispose has to detach them.
 */
#include "flow/arena/ArenaController.h"

#include <cmath>

#include "combat/enemies/EnemyBase.h"
#include "combat/guns/GunBase.h"
#include "core/events/SignalProvider.h"
#include "core/services/ServiceLocator.h"
#include "core/timers/TimerManager.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/SaturatingAdd.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ArenaSettings.h"
#include "flow/arena/ArenaSpawner.h"
#include "flow/arena/EquipmentGenerator.h"
#include "flow/level/GameController.h"
#include "ui/arena/ArenaScoresView.h"

namespace Korvane {
namespace {

constexpr float ScrollStopDuration = 2;

ArenaSettings& Settings() { return Service<ArenaSettings>(); }
ArenaProgress& Progress() { return Service<ArenaProgress>(); }

}  // namespace

ScoreCounter::ScoreCounter(DataPack data) : _data(data) {
    // The signal is null when the arena has no spawner; the score then grows from pickups alone.
    if (_data.OnUnitSpawnedSignal) _data.OnUnitSpawnedSignal->AddListener(this, &ScoreCounter::OnUnitSpawned);
    SignalProvider::OnBluebprintComponentCollectedSignal().AddListener(this, &ScoreCounter::OnComponentCollected);
    SignalProvider::OnMateriaCollectedSignal().AddListener(this, &ScoreCounter::OnMateriaCollected);
    SetScore(_data.InitialScore);
}

void ScoreCounter::SetScore(int score) {
    _score = score;
    OnScoreChangedSignal.Dispatch(_score);
}

void ScoreCounter::Add(int points) {
    // Kills and pickups after the end are ignored, so the score stays equal to the one that was
    // saved.
    if (!_levelHasEnded) SetScore(SaturatingAdd(_score, points));
}

void ScoreCounter::OnUnitSpawned(Ref<EnemyBase> unit) {
    // Each unit scores once, with its maximum health at the time of the kill, cut to a whole
    // number: 149.9 gives 149. The handle is checked because the unit may be gone by then.
    unit->OnKillSignal.AddOnce(this, [this, unit] {
        if (unit) Add(static_cast<int>(unit->MaxHealth));
    });
}

void ScoreCounter::OnComponentCollected(int, bool byShip) {
    if (!byShip) Add(Settings().ScoreForComponent);
}

void ScoreCounter::OnMateriaCollected(bool) { Add(Settings().ScoreForMateria); }

void ScoreCounter::OnLevelEnded(bool isVictory) {
    _levelHasEnded = true;
    // Calls SetScore directly, because Add refuses points once the flag is set. With 500 points
    // and a bonus of 1000, a victory ends at 1500; a defeat drops everything, the initial score
    // included.
    SetScore(isVictory ? SaturatingAdd(_score, Settings().ScoreForVictory) : 0);
}

FetchedScore ScoreCounter::FetchScore() const {
    // After a defeat the final score is 0, so an initial 300 would give -300 earned; the maximum
    // makes that 0. A win from 300 to 1500 earned 1200.
    return {.Initial = _data.InitialScore, .Earned = std::max(0, _score - _data.InitialScore), .Final = _score};
}

void ScoreCounter::Dispose() {
    // The signal lives inside the spawner and is held by a plain pointer. The tracked owner tells
    // whether it still exists before it is touched.
    if (_data.OnUnitSpawnedSignal && _data.SignalOwner) _data.OnUnitSpawnedSignal->RemoveListeners(this);
    _data.OnUnitSpawnedSignal = nullptr;
    SignalProvider::OnBluebprintComponentCollectedSignal().RemoveListeners(this);
    SignalProvider::OnMateriaCollectedSignal().RemoveListeners(this);
}

ArenaDifficultyController::ArenaDifficultyController(Signal<Ref<EnemyBase>>& onUnitSpawnedSignal,
                                                     Ref<const Tracked> signalOwner)
    : _signalOwner(signalOwner),
      _difficultyScale(Settings().DifficultyScale * static_cast<float>(Progress().GetSuccessfulRunsCount())) {
    // The first run of a streak meets the guns as they are authored.
    if (_difficultyScale <= 0) return;
    _onUnitSpawnedSignal = &onUnitSpawnedSignal;
    _onUnitSpawnedSignal->AddListener(this, &ArenaDifficultyController::Scale);
}

// The scale is fixed when the controller is built, so a win counts only from the next arena on.
// With a DifficultyScale of 0.5 and three wins, each gun is given 1.5.
void ArenaDifficultyController::Scale(Ref<EnemyBase> unit) const {
    for (const auto& gun : unit->Guns) {
        if (gun) gun->ApplyDamageMultiplier(_difficultyScale);
    }
}

void ArenaDifficultyController::Dispose() {
    if (_onUnitSpawnedSignal && _signalOwner) _onUnitSpawnedSignal->RemoveListeners(this);
    _onUnitSpawnedSignal = nullptr;
}

void RewardPlayerWithEquipmentCommand::GenerateEquip() const {
    const auto settings = ArenaEquipmentSettings::LoadAsset();
    if (!settings) return;
    EquipmentGenerator generator(*settings);
    // The win has already been counted when this runs, so 1 means the first win of a streak, which
    // adds a gun.
    if (Progress().GetSuccessfulRunsCount() == 1) generator.AddEquipment(EquipmentType::Gun);
    std::vector<GeneratedEquipmentPtr> items = generator.Generate();
    // Stored before the callback, because the list is moved from there.
    Progress().AddEquipmentRange(items);
    if (_onGenerated) _onGenerated(std::move(items));
}

void ApplyEquipmentLosePenaltyCommand::DestroyEquipment() {
    const std::vector<GeneratedEquipmentPtr> owned = Progress().GetEquipment();
    // Rounded down, so a small collection may lose nothing: at a rate of 0.3, three items give 0.9
    // and none is lost, while four give 1.2 and one is.
    const auto count = static_cast<int>(std::floor(Settings().EquipmentLoseRate * static_cast<float>(owned.size())));
    std::vector<GeneratedEquipmentPtr> lost;
    // The second bound matters for a rate above 1: once every item is in `lost`, all weights would
    // be 0 and nothing would be left to draw.
    for (int i = 0; i < count && i < std::ssize(owned); ++i) {
        lost.push_back(RandomElementByWeight(owned, [&lost](const GeneratedEquipmentPtr& item) {
            // A weight of 0 keeps an item already drawn from being picked again.
            return std::ranges::find(lost, item) == lost.end() ? 1.f : 0.f;
        }));
    }
    Progress().RemoveEquipmentRange(lost);
}

ArenaController::ArenaController() {
    _spawner = World::FindComponent<ArenaSpawner>();
    if (!_spawner) Log::Error("The arena has no ArenaSpawner");
    // Without a spawner the arena still runs, but kills bring no score and no difficulty
    // controller is made.
    Signal<Ref<EnemyBase>>* spawned = _spawner ? &_spawner->OnEnemySpawnedSignal : nullptr;
    _scoreCounter = std::make_unique<ScoreCounter>(ScoreCounter::DataPack{
        .InitialScore = Progress().GetScore(), .OnUnitSpawnedSignal = spawned, .SignalOwner = _spawner});
    if (spawned) _difficultyController = std::make_unique<ArenaDifficultyController>(*spawned, _spawner);

    if (const auto view = World::FindComponent<ArenaScoresView>(Search::IncludeInactive)) {
        view->Initialize(*_scoreCounter);
    } else {
        Log::Error("The arena has no ArenaScoresView");
    }

    // Running out of time only stops the spawning and the scrolling. The result is settled when
    // the level-ended signal arrives.
    _endlevelTimer = TimerManager::CreateAndStart({this, &ArenaController::HandleLevelEnd},
                                                  Settings().LevelDurationInSeconds(), true, false, true);
    SignalProvider::OnLevelEndedSignal().AddListener(this, &ArenaController::OnLevelEnded);
}

void ArenaController::HandleLevelEnd() {
    if (_spawner) _spawner->Deactivate();
    if (const auto level = GameController::Existing()) level->SetScrollTimeScale(0, ScrollStopDuration);
}

void ArenaController::OnLevelEnded(bool isVictory) {
    ArenaProgress& progress = Progress();
    if (isVictory) {
        // Counted before the reward is generated, since the command reads the count to recognise a
        // first win.
        progress.IncSuccessfulRunsCount();
        RewardPlayerWithEquipmentCommand([this](std::vector<GeneratedEquipmentPtr> items) {
            _rewardEquip = std::move(items);
        }).Execute();
    } else {
        progress.ResetSuccessfulRunsCount();
        ApplyEquipmentLosePenaltyCommand().Execute();
    }

    // The counter must settle first, so that the fetched score holds the victory bonus or the zero
    // of a defeat.
    _scoreCounter->OnLevelEnded(isVictory);
    _fetchedScore = _scoreCounter->FetchScore();
    progress.SetScore(_fetchedScore.Final);
    progress.TrySetBestScore(_fetchedScore.Final);
    progress.Save();

    // Covers a level that ends before its time is up. After a timeout this runs a second time.
    HandleLevelEnd();
    if (_endlevelTimer) _endlevelTimer->Dispose();
}

void ArenaController::Dispose() {
    // Lets Dispose be called more than once; the later calls do nothing.
    if (_isDisposed) return;
    _isDisposed = true;
    if (_difficultyController) _difficultyController->Dispose();
    if (_scoreCounter) _scoreCounter->Dispose();
    if (_endlevelTimer) _endlevelTimer->Dispose();
    SignalProvider::OnLevelEndedSignal().RemoveListeners(this);
}

}  // namespace Korvane
