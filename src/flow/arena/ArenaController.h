#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/timers/DummyTimer.h"
#include "core/vesklib/ICommand.h"
#include "flow/arena/GeneratedEquipmentWrapper.h"

namespace Korvane {

class ArenaSpawner;
class EnemyBase;

/// The score of one run, as the end dialog shows it.
struct FetchedScore {
    int Initial = 0;
    /// Never below 0: a defeat earns nothing.
    int Earned = 0;
    int Final = 0;
};

/// The score during a run: what it started with, plus kills and what is collected, until the run ends.
class ScoreCounter : public Tracked {
public:
    struct DataPack {
        int InitialScore = 0;
        /// Announces each enemy that the run sends.
        Signal<Ref<EnemyBase>>* OnUnitSpawnedSignal = nullptr;
        /// What holds that signal: once it is gone, so is the signal.
        Ref<const Tracked> SignalOwner;
    };

    explicit ScoreCounter(DataPack data);
    ~ScoreCounter() override { Dispose(); }

    int Score() const { return _score; }
    int InitialScore() const { return _data.InitialScore; }
    /// Stops the counting, and adds the victory's bonus or takes everything away.
    void OnLevelEnded(bool isVictory);
    FetchedScore FetchScore() const;
    void Dispose();

    Signal<int> OnScoreChangedSignal;

private:
    void SetScore(int score);
    void Add(int points);
    void OnUnitSpawned(Ref<EnemyBase> unit);
    void OnComponentCollected(int kind, bool byShip);
    void OnMateriaCollected(bool byShip);

    int _score = 0;
    DataPack _data;
    bool _levelHasEnded = false;
};

/// Makes the enemies' guns harder by the length of the streak.
class ArenaDifficultyController : public Tracked {
public:
    /// `signalOwner` holds the signal.
    ArenaDifficultyController(Signal<Ref<EnemyBase>>& onUnitSpawnedSignal, Ref<const Tracked> signalOwner);
    ~ArenaDifficultyController() override { Dispose(); }

    float DifficultyScale() const { return _difficultyScale; }
    void Dispose();

private:
    void Scale(Ref<EnemyBase> unit) const;

    Signal<Ref<EnemyBase>>* _onUnitSpawnedSignal = nullptr;
    Ref<const Tracked> _signalOwner;
    float _difficultyScale = 0;
};

/// A victory's prize: a gun first when a streak begins, then the rest of the drop, all put into storage.
class RewardPlayerWithEquipmentCommand final : public ICommand {
public:
    explicit RewardPlayerWithEquipmentCommand(std::function<void(std::vector<GeneratedEquipmentPtr>)> onGenerated)
        : _onGenerated(std::move(onGenerated)) {}

    void Execute() override { GenerateEquip(); }

private:
    void GenerateEquip() const;

    std::function<void(std::vector<GeneratedEquipmentPtr>)> _onGenerated;
};

/// A defeat's price: the settings' share of the items, chosen at random, is destroyed.
class ApplyEquipmentLosePenaltyCommand final : public ICommand {
public:
    void Execute() override { DestroyEquipment(); }

private:
    static void DestroyEquipment();
};

/// One arena run: its score, its difficulty and its clock, and at its end the streak, the prize or the penalty, and
/// the record saved.
class ArenaController : public Tracked {
public:
    ArenaController();
    ~ArenaController() override { Dispose(); }

    void Dispose();
    FetchedScore GetFetchedScore() const { return _fetchedScore; }
    /// What this run won; nothing after a defeat.
    const std::vector<GeneratedEquipmentPtr>& GetEquipmentReward() const { return _rewardEquip; }
    ScoreCounter& Score() { return *_scoreCounter; }

private:
    void HandleLevelEnd();
    void OnLevelEnded(bool isVictory);

    std::unique_ptr<ScoreCounter> _scoreCounter;
    Ref<ArenaSpawner> _spawner;
    std::unique_ptr<ArenaDifficultyController> _difficultyController;
    TimerPtr _endlevelTimer;
    FetchedScore _fetchedScore;
    std::vector<GeneratedEquipmentPtr> _rewardEquip;
    bool _isDisposed = false;
};

}  // namespace Korvane
