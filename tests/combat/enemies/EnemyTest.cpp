/*
 * Spawns enemies, rocks, waves and movers from inline YAML or shipped templates into an otherwise
 * empty level, then advances simulated time and inspects the world. Most checks count live
 * components, so leftovers matter and several tests compare with a count taken beforehand. Where
 * the ship would disturb the result, Watch() takes it out of play first. Spawners start in one of
 * three ways here: by scrolling into range, by a controller's clock, or by a direct Initialize()
 * call.
 */
#include <set>

#include "combat/debris/ComponentShard.h"
#include "combat/debris/Shard.h"
#include "combat/enemies/Asteroid.h"
#include "combat/enemies/MovableEnemy.h"
#include "combat/movers/RandomMover.h"
#include "combat/ship/Ship.h"
#include "combat/spawners/EnemySpawner.h"
#include "core/events/SignalProvider.h"
#include "core/settings/UserSettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LevelTest.h"

namespace Korvane {

namespace {

class EnemyTest : public LevelTest {
protected:
    /// The ship neither shoots nor can be touched.
    void Watch(const std::string& battlefield = "[]") {
        // The level has to be entered first, because the calls after it act on the ship that the
        // level provides.
        EnterEmptyLevel(battlefield);
        PlayerShip()->SetDontFire(true);
        PlayerShip()->StopFireAll();
        PlayerShip()->DeactivateCollider();
    }

    template <class T>
    static int Count() {
        return static_cast<int>(World::FindComponents<T>().size());
    }
};

TEST_F(EnemyTest, DifficultyScalesHealthAndMateriaAndAUnitDiesOnce) {
    Watch();
    using enum GameDifficulty;
    // The same authored values, 100 health and 3 shards, come out differently per difficulty: Easy
    // gives 40 health and 4 shards, Hard gives 115 health and still 3.
    for (const auto& [difficulty, health, materia] :
         {std::tuple{Easy, 40.f, 4}, {Normal, 100.f, 3}, {Hard, 115.f, 3}}) {
        // Difficulty is set before the spawn so that the enemy is created under it.
        UserSettings::Instance().Difficulty = difficulty;
        const auto enemy = Spawn(
                               "{position: [8, 10], EnemyBase: {MaxHealth: 100, CanSpawnLoot: false, "
                               "MateriaAmountOnDeath: {Min: 3, Max: 3}}}")
                               ->Get<EnemyBase>();
        RunFrames();
        EXPECT_FLOAT_EQ(enemy->Health(), health);

        // Shards of earlier rounds may still be around, so only the increase is compared.
        const int before = Count<MateriaShard>();
        // A hit of 1000 exceeds even the 115 health of Hard and kills outright. The Kill() that
        // follows must change nothing; a second death would release a second batch of shards and
        // double the difference.
        enemy->Hit(1000);
        enemy->Kill();
        EXPECT_EQ(Count<MateriaShard>() - before, materia);
        EXPECT_THAT(Level()->Units, testing::IsEmpty());
    }
}

TEST_F(EnemyTest, WhatIsLeftSinksToTheStationAndNothingPilesUp) {
    Watch();
    int byStation = 0;
    // The signal tells whether the ship was the collector, so the negation adds one for each shard
    // that went to the station instead.
    SignalProvider::OnMateriaCollectedSignal().AddListener(Level().Get(), [&](bool byShip) { byStation += !byShip; });
    const int objects = World::ObjectCount();
    const auto enemy = Spawn(
        "{from: Enemies/Race1/Gunship, position: [5, 15], MovableEnemy: {MateriaAmountOnDeath: {Min: 6, Max: 6}}}");
    RunFrames();
    enemy->Get<EnemyBase>()->Kill();
    EXPECT_EQ(Count<Shard>(), 6);
    RunSeconds(3);
    EXPECT_LT(World::FindComponent<MateriaShard>()->Object().Position().y, 8);
    // Together with the 3 seconds above this makes 20, by which time all six shards must have
    // arrived and the debris must be gone.
    RunSeconds(17);
    EXPECT_EQ(byStation, 6);
    EXPECT_EQ(Count<Shard>() + Count<ComponentShard>(), 0);
    EXPECT_LE(World::ObjectCount(), objects + 3) << "only the services that the kill woke may stay";
}

TEST_F(EnemyTest, ARockReleasesItsPartsAndNoMateria) {
    Watch("[{name: Rock, from: Asteroids/Cratered, position: [6, 16]}]");
    ASSERT_EQ(Count<Asteroid>(), 1);
    World::FindComponent<Asteroid>()->Kill();
    RunFrames(2);
    // The killed rock no longer counts, so these three are the parts it released.
    EXPECT_EQ(Count<Asteroid>(), 3);
    EXPECT_EQ(Count<MateriaShard>(), 0);
}

TEST_F(EnemyTest, ASolidRockBreaksBeforeItCanPushTheShipOffTheScreen) {
    EnterEmptyLevel("[{name: Rock, from: Asteroids/Plateau, position: [0, 10], Asteroid: {ImmuneToDamage: true}}]");
    // Damage cannot remove this rock, yet it has to be gone within six seconds and leave the ship
    // alive.
    EXPECT_TRUE(RunUntil([] { return Count<Asteroid>() == 0; }, 6));
    EXPECT_TRUE(PlayerShip()->IsAlive());
}

TEST_F(EnemyTest, ATurretWakesOnTheScreenAndHitsAShipThatStandsStill) {
    EnterEmptyLevel("[{name: Rock, from: Asteroids/TurretBoulder, position: [7, 28]}]");
    EXPECT_TRUE(RunUntil([] { return PlayerShip()->HealthProgress() < 1; }, 12));
}

TEST_F(EnemyTest, EveryWaveShapeCrossesTheScreenAndEndsOffIt) {
    Watch();
    Provide("Drone", "{from: Enemies/Base/Flyer, SpriteRenderer: {Sprite: Enemies/Race1/Hauler}}");
    const auto camera = Camera::Main();
    for (const float top : {14.4f, 24.f}) {
        // Window and camera change together: 14.4 gives 540 by 720 pixels and 24 gives 540 by
        // 1200, so the waves are tried on a short and a tall screen.
        Screen::SetWindowSize({540, static_cast<int>(std::round(top * 50))});
        camera->OrthographicSize = top;
        std::vector<std::pair<std::string, Ref<SceneObject>>> waves;
        std::set<std::string> seen;
        for (const auto& shape : Assets::LoadAll<Template>("Spawners")) {
            // Only templates with a child named A are taken as wave shapes; the other spawners in
            // the folder are skipped.
            if (!shape->Root().FindChild("A")) continue;
            const auto wave =
                Spawn(fmt::format("{{from: {}, position: [0, {}], CircleCollider: remove, MovableEnemySpawner: "
                                  "{{Prefab: Drone, Amount: 1}}}}",
                                  shape->Path(), top + 2));
            // Starts the wave at once instead of waiting for it to scroll into range.
            wave->Get<EnemySpawner>()->Initialize();
            waves.emplace_back(shape->Name(), wave);
        }
        // Guards against an empty pass: with no waves, the none_of below would be true at once and
        // both counts would match at zero.
        ASSERT_GE(waves.size(), 12u);
        EXPECT_TRUE(RunUntil(
            [&] {
                for (const auto& [name, wave] : waves) {
                    const auto unit = wave ? wave->GetInChildren<MovableEnemy>() : nullptr;
                    // Growing the view by -2 shrinks it, so a unit that merely grazes the edge
                    // does not count as seen.
                    if (unit && camera->View().Grown(-2).Contains(unit->Object().Position())) seen.insert(name);
                }
                // Waiting ends early at the first shard, since that already decides the check
                // below; otherwise it lasts until every wave object is gone.
                return Count<Shard>() > 0 ||
                       std::ranges::none_of(waves, [](const auto& wave) { return bool(wave.second); });
            },
            40));
        EXPECT_EQ(Count<Shard>(), 0) << "a unit ended its path in view";
        EXPECT_EQ(seen.size(), waves.size());
    }
}

TEST_F(EnemyTest, ASpawnerWakesByScrollingAndKeepsItsPace) {
    Watch("[{name: Wave, from: Spawners/Column, position: [0, 32], MovableEnemySpawner: {Amount: 3, SpawnDelay: 1}}]");
    std::vector<float> times;
    World::Find("Wave")->Get<EnemySpawner>()->OnUnitSpawnSignal.AddListener(
        Level().Get(), [&](Ref<SceneObject>) { times.push_back(Time::Now()); });
    EXPECT_TRUE(RunUntil([] { return !World::Find("Wave"); }, 30));
    ASSERT_EQ(times.size(), 3u);
    // Three units at a delay of 1 second span two intervals, hence 2 seconds from first to last.
    EXPECT_NEAR(times[2] - times[0], 2, 0.05);
}

TEST_F(EnemyTest, TheControllerStartsASpawnerByTheClock) {
    Watch();
    Spawn(R"(
SpawnerController: {Spawners: [{SpawnTime: 2, Spawner: Late}]}
children: [{name: Late, position: [8, 10], EnemySpawner: {Prefab: Enemies/Race1/Mine}}])");
    // Stops just short of the SpawnTime of 2; the next half second carries the clock to 2.4, past
    // it.
    RunSeconds(1.9f);
    EXPECT_EQ(Count<EnemyBase>(), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(Count<EnemyBase>(), 1);
}

TEST_F(EnemyTest, ASpawnerWokenByTheClockInsideTheWakeUpLineSendsItsWaveOnce) {
    Watch();
    Spawn(R"(
SpawnerController: {Spawners: [{SpawnTime: 1, Spawner: Inside}]}
children: [{name: Inside, from: Spawners/Spawner, position: [8, 10],
            EnemySpawner: {Prefab: Enemies/Race1/Mine, Amount: 2, SpawnDelay: 0.5}}])");
    // The two units are due by about 1.5 seconds. The remaining time would let a repeated wave
    // show up as a count above 2.
    RunSeconds(4);
    EXPECT_EQ(Count<EnemyBase>(), 2);
}

TEST_F(EnemyTest, AHatchThrowsItsUnitOutFromBelowBeforeItGivesChase) {
    Watch();
    const auto hatch =
        Spawn("{from: Spawners/Hatch, position: [0, 14], FollowerSpawnAdapter: {InitialMoveDirection: [1, 0]}}");
    hatch->Get<EnemySpawner>()->Initialize();
    RunSeconds(0.6f);
    const auto unit = World::FindComponent<EnemyBase>();
    // The hatch sits at x 0 and the initial direction is [1, 0], so a positive x shows the throw.
    // The sorting layer switches only later, once the chase is on.
    EXPECT_GT(unit->Object().Position().x, 1);
    EXPECT_EQ(unit->CachedSpriteRenderer()->SortingLayer.Name(), "Default");
    RunSeconds(2);
    EXPECT_LT(unit->Object().Position().y, 10);
    EXPECT_EQ(unit->CachedSpriteRenderer()->SortingLayer.Name(), "Enemies");
}

TEST_F(EnemyTest, AChargerHoldsItsCourseOnceItHasCommitted) {
    Watch();
    const auto rammer = Instantiate(Assets::Load<Template>("Enemies/Race1/Rammer"), {5, 21});
    RunSeconds(2);
    // The ship jumps aside after the rammer has had two seconds to commit; the rammer must still
    // run on down past y -20.
    PlayerShip()->Object().SetPosition({8, 10});
    EXPECT_TRUE(RunUntil([&] { return rammer->Position().y < -20; }, 4));
}

TEST_F(EnemyTest, AMoverWandersOnFromPathToPathWithinItsArea) {
    Watch();
    const auto mover = Spawn(
        "{Body: {}, RandomMover: {AreaBounds: [4, 2], PointsOnPath: 3, UseStraitLines: true, MoveDuration: 1, "
        "Autostart: true}}");
    // With a MoveDuration of 1, three seconds take the mover beyond its first path, so the loop
    // below watches it on later ones.
    RunSeconds(3);
    float travelled = 0;
    for (int i = 0; i < 120; ++i) {
        const Vec2 before = mover->Position();
        RunFrames();
        travelled += Distance(before, mover->Position());
        // The rectangle is twice the AreaBounds of 4 by 2, plus 0.1 of slack.
        ASSERT_TRUE(Rect::Around({0, 0}, {8.1f, 4.1f}).Contains(mover->Position()));
    }
    EXPECT_GT(travelled, 2);
}

TEST_F(EnemyTest, AProgressiveMoverClimbsThroughItsBands) {
    const auto mover = Spawn("ProgressiveRandomMover: {AreaBounds: [3, 5]}")->Get<RandomMover>();
    const auto path = mover->BuildPath(10, {7, 7});
    ASSERT_EQ(path.size(), 12u);
    EXPECT_EQ(path[1], Vec2(7, 7));
    EXPECT_EQ(path[10], path[11]);
    // Ten points climb through ten bands one unit high, from -5 to 5. Index 2 must lie around
    // -3.5, so between -4 and -3, and index 10 around 4.5. The start point at index 1 is exempt,
    // and the last point is repeated at index 11.
    for (int i = 2; i <= 10; ++i) EXPECT_NEAR(path[i].y, i - 5.5f, 0.501f);
}

}  // namespace

}  // namespace Korvane
