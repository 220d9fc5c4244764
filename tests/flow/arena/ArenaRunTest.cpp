/*
 * Plays the arena level and checks when units arrive, how the score moves, how a streak raises gun
 * damage, what a defeat costs and whether fitted items keep their firing rhythm. The fixture
 * supplies the settings text first; EnterArena then begins the level and records each spawned unit
 * with its arrival time in _spawned. Whatever a run should start from, such as a stored score, a
 * streak or equipment, goes into ArenaProgress before EnterArena.
 */
#include <gmock/gmock.h>

#include "combat/enemies/EnemyBase.h"
#include "combat/equipment/EquipmentControllerBase.h"
#include "combat/guns/GunBase.h"
#include "core/catalogue/Items.h"
#include "core/events/EventManager.h"
#include "core/events/SignalProvider.h"
#include "core/services/ServiceLocator.h"
#include "flow/arena/ArenaController.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ArenaSettings.h"
#include "flow/arena/ArenaSpawner.h"
#include "support/LevelTest.h"

namespace Korvane {
namespace {

/// Three pods two seconds apart, and from half way through a minute, a scout.
constexpr const char* Waves = R"(
ArenaSettings:
  Area: {Center: [0, -0.5], Bounds: [9, 26.5]}
  SpaceRangeForRoute: {Min: 0.5, Max: 1}
  MovementDurationRange: {Min: 40, Max: 40}
  PointsOnPathRange: {Min: 3, Max: 4}
  LevelDuration: 1
  _groups:
    - _spawnGroups:
        - {LevelProgress: 0, SpawnInterval: 2, SpawnData: [{Prefab: Enemies/Race1/Pod, Amount: 3}]}
        - {LevelProgress: 0.5, SpawnInterval: 1, SpawnData: [{Prefab: Enemies/Race1/Scout, Amount: 1}]})";

/// When each fitted item fires, by the item's catalogue id.
class ShotLog : public Component, public IListener {
public:
    // A shot whose sender is null or has no equipment controller above it is left out, so the log
    // holds shots of fitted items only.
    void OnEvent(EVENT_TYPE, Ref<Component> sender, const EventParam&) override {
        const auto item = sender ? sender->Object().GetInParents<EquipmentControllerBase>() : nullptr;
        if (item) Times[item->Equipment()->Id()].push_back(Time::Now());
    }
    std::map<int, std::vector<float>> Times;
};

class ArenaRunTest : public LevelTest {
protected:
    ArenaRunTest() {
        Provide("Settings/ArenaSettings.data", Waves);
        Playtest::EnterModeOf("Arena");
    }

    void EnterArena() {
        BeginLevel("Arena");
        Service<ArenaController>();
        // The listener reads _start when a unit appears, not when it is added, so _start may be
        // set below as long as no time runs in between.
        World::FindComponent<ArenaSpawner>()->OnEnemySpawnedSignal.AddListener(&_watch, [this](Ref<EnemyBase> unit) {
            _spawned.push_back({unit, Time::Now() - _start});
        });
        _start = Time::Now();
    }

    static ArenaProgress& Progress() { return Service<ArenaProgress>(); }
    static int Score() { return Service<ArenaController>().Score().Score(); }

    struct Arrival {
        Ref<EnemyBase> Unit;
        float At = 0;
    };

    Tracked _watch;
    std::vector<Arrival> _spawned;
    float _start = 0;
};

// The first and third pod are two intervals of 2 seconds apart. In a run of 60 seconds the scout's
// share of 0.5 falls at 30, so 29 seconds show three units and 33 show four.
TEST_F(ArenaRunTest, AWaveSendsItsUnitsAtItsIntervalAndTheNextTakesOverAtItsShare) {
    EnterArena();
    RunSeconds(29);
    ASSERT_EQ(_spawned.size(), 3u);
    EXPECT_NEAR(_spawned[0].At, 5, 0.1f);
    EXPECT_NEAR(_spawned[2].At - _spawned[0].At, 4, 0.1f);
    RunSeconds(4);
    ASSERT_EQ(_spawned.size(), 4u);
    EXPECT_EQ(_spawned[3].Unit->Object().Name(), "Scout(Clone)");
    EXPECT_GE(_spawned[3].At, 30);
}

// The run goes on from the stored 300, and each figure builds on the one before: a killed pod adds
// 7, the two collected signals after the first add 20 together, and the end of the level adds
// 1000.
TEST_F(ArenaRunTest, KillsAndWhatTheStationCatchesScoreUntilTheRunIsOver) {
    Progress().SetScore(300);
    EnterArena();
    EXPECT_EQ(Score(), 300);
    ASSERT_TRUE(RunUntil([&] { return !_spawned.empty(); }, 6));
    _spawned[0].Unit->Kill();
    EXPECT_EQ(Score(), 307);

    auto& components = SignalProvider::OnBluebprintComponentCollectedSignal();
    components.Dispatch(2, true);
    EXPECT_EQ(Score(), 307);
    components.Dispatch(2, false);
    SignalProvider::OnMateriaCollectedSignal().Dispatch(true);
    EXPECT_EQ(Score(), 327);

    Service<ArenaController>().Score().OnLevelEnded(true);
    EXPECT_EQ(Score(), 1327);
    SignalProvider::OnMateriaCollectedSignal().Dispatch(false);
    EXPECT_EQ(Score(), 1327);
}

TEST_F(ArenaRunTest, TheStreakScalesTheEnemiesGuns) {
    const float authored = Assets::Require<Template>("Enemies/Race1/Pod")
                               ->Root()
                               .GetInChildren<GunBase>(Search::IncludeInactive)
                               ->GetDamage();
    for (const auto& [streak, factor] : {std::pair{0, 1.f}, {3, 3.f}}) {
        Progress().ResetSuccessfulRunsCount();
        for (int i = 0; i < streak; ++i) Progress().IncSuccessfulRunsCount();
        // Units of the run before must go, or the wait below would end at once and the check would
        // read a gun scaled for the earlier streak.
        _spawned.clear();
        EnterArena();
        ASSERT_TRUE(RunUntil([&] { return !_spawned.empty(); }, 6));
        EXPECT_FLOAT_EQ(_spawned[0].Unit->Guns.at(0)->GetDamage(), authored * factor) << "streak " << streak;
    }
}

// The counts fit a loss of three quarters, rounded down: of 3 items 2.25 becomes 2 and one is
// left, of 8 six go, and a single item survives because 0.75 becomes 0.
TEST_F(ArenaRunTest, ADefeatDestroysTheShareOfItemsRoundedDown) {
    for (const auto& [owned, left] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 1}, {8, 2}}) {
        Progress().RemoveEquipmentRange(Progress().GetEquipment());
        for (int i = 0; i < owned; ++i) {
            Progress().AddEquipmentRange(std::vector{std::make_shared<GeneratedEquipmentWrapper>()});
        }
        ApplyEquipmentLosePenaltyCommand().Execute();
        EXPECT_EQ(Progress().GetEquipment().size(), static_cast<std::size_t>(left)) << owned << " owned";
        EXPECT_EQ(Progress().GetPlayerData().Storage.size(), static_cast<std::size_t>(left));
    }
}

TEST_F(ArenaRunTest, ABoosterLeavesEachSystemOnItsOwnRhythm) {
    // The cooldown summed over the items (6 + 10 + 14) reaches no item's rhythm, before, during or after a boost.
    enum { HoundMissiles = 82, Aegis = 26, DecoyLauncher = 70, CaptiveStar = 63 };
    // The unary plus turns the enumerators into int, so that the list deduces a single pair type.
    for (const auto& [slot, id] : {std::pair{5, +HoundMissiles}, {4, +Aegis}, {7, +DecoyLauncher}, {6, +CaptiveStar}}) {
        ShipEquipment item = *Items::Instance().GetById(id);
        if (id == CaptiveStar)
            item.SetAttributes(
                {{ShipIngameAttribute::ReactorCapacity, 1000}, {ShipIngameAttribute::ReactorRegeneration, 1000}});
        const auto wrapper = std::make_shared<GeneratedEquipmentWrapper>(item);
        Progress().AddEquipmentRange(std::vector{wrapper});
        Progress().GetPlayerData().Equipped[slot] = wrapper->Id;
    }
    // The steps below take 90 seconds (29 + 29 + 3 + 29), more than the one minute in Waves, so
    // the run is lengthened before it begins.
    Service<ArenaSettings>().LevelDuration = 5;
    EnterArena();
    ASSERT_TRUE(RunUntil([] { return PlayerShip() && !GameManager::Instance()->IsShipMovedOnStart(); }, 10));
    const auto ship = PlayerShip();
    ship->RegisterHealth(100000);

    const auto shots = SceneObject::Create("Shots")->Add<ShotLog>();
    EventManager::Instance()->AddListener(EVENT_TYPE::PLAYER_GUN_SHOT, shots.Get());
    ship->FireMainWeapons();
    // Gives the seconds between consecutive shots of each item within a fresh window. An item with
    // fewer than two shots gets no entry, which is why expectRhythm asks contains before at.
    const auto gapsOver = [&](float seconds) {
        shots->Times.clear();
        RunSeconds(seconds);
        std::map<int, std::vector<float>> gaps;
        for (const auto& [id, times] : shots->Times) {
            for (std::size_t i = 1; i < times.size(); ++i) gaps[id].push_back(times[i] - times[i - 1]);
        }
        return gaps;
    };
    // A window of 29 seconds holds two shots even at the longest period, since 2 x 14 is 28. A
    // failed ASSERT_TRUE leaves only this lambda, so later windows are still checked.
    const auto expectRhythm = [&](const char* when, float seconds) {
        const auto gaps = gapsOver(seconds);
        for (const auto& [id, period] : {std::pair{+HoundMissiles, 6.f}, {+Aegis, 10.f}, {+DecoyLauncher, 14.f}}) {
            ASSERT_TRUE(gaps.contains(id)) << when << ": item " << id << " fired at most once";
            for (const float gap : gaps.at(id)) EXPECT_NEAR(gap, period, 0.2f) << when << ": item " << id;
        }
    };

    expectRhythm("before a boost", 29);
    // A boost of 31 seconds covers the whole second window of 29, and the 3 seconds after it reach
    // 32, so the third window starts with the boost over.
    Provide("LongBooster",
            "{from: Player Ship/Systems/Booster, children: [{name: Gun, DamageBoosterGun: {Duration: 31}}]}");
    Instantiate(Assets::Require<Template>("LongBooster"), ship->Object());
    expectRhythm("during the boost", 29);
    RunSeconds(3);
    expectRhythm("after the boost", 29);
}

}  // namespace
}  // namespace Korvane
