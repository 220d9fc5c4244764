#include "flow/arena/ArenaSettings.h"

#include <gmock/gmock.h>

#include "core/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

/// A wave whose units are told apart by their amounts.
SpawnGroup Wave(float from, const std::vector<int>& amounts) {
    std::vector<ArenaSpawnData> units;
    units.reserve(amounts.size());
    for (const int amount : amounts) units.push_back({.Amount = amount});
    return SpawnGroup::Create(from, std::move(units), 1);
}

std::vector<int> AmountsAt(const ArenaProgressiongGroup& group, float progress) {
    std::vector<int> amounts;
    for (const auto& unit : group.SpawnGroupByProgress(progress)->SpawnData) amounts.push_back(unit.Amount);
    return amounts;
}

TEST(ArenaSettingsTest, AStreakPastTheLastGroupReinforcesItWithTheGroupsAgain) {
    ArenaSettings settings;
    settings._groups = {{{Wave(0, {1}), Wave(0.5f, {2})}}, {{Wave(0, {3})}}, {{Wave(0.2f, {4}), Wave(0.6f, {5})}}};

    // The first wave applies even before its share of the run.
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(-2), 0.49f), ElementsAre(1));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(0), 0.5f), ElementsAre(2));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(2), 0), ElementsAre(4));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(3), 0.3f), ElementsAre(4, 1));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(3), 0.7f), ElementsAre(5, 2));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(4), 0.7f), ElementsAre(5, 3));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(7), 0.7f), ElementsAre(5, 5, 3));
}

TEST(ArenaSettingsTest, AWaveIsItsOwnListOfUnitsNotAnEqualOne) {
    const SpawnGroup wave = Wave(0.5f, {3});
    const SpawnGroup copy = wave;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested
    EXPECT_EQ(wave, wave);
    EXPECT_NE(wave, copy);
}

class ArenaContentTest : public EngineTest {};

// Every fleet, from the first run of a streak to a long streak, keeps sending units until the run is up.
TEST_F(ArenaContentTest, TheWavesNeverRunDryBeforeTheRunIsUp) {
    const auto settings = Assets::Require<ArenaSettings>(GameSettings::ArenaSettingsPath);
    ASSERT_GE(settings->GetProgressionGroups().size(), 4u);
    for (const auto& group : settings->GetProgressionGroups()) EXPECT_GE(group.GetGroups().size(), 4u);

    const float run = settings->LevelDurationInSeconds();
    for (int streak = 0; streak < 10; ++streak) {
        const auto waves = settings->GetGroupForSuccesfulRuns(streak).GetGroups();
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const float until = i + 1 < waves.size() ? waves[i + 1].LevelProgress * run : run;
            int units = 0;
            for (const auto& unit : waves[i].SpawnData) {
                ASSERT_TRUE(unit.Prefab);
                units += unit.Amount;
            }
            EXPECT_GE(units * waves[i].SpawnInterval, until - waves[i].LevelProgress * run)
                << "streak " << streak << ", wave " << i;
        }
    }
}

}  // namespace
}  // namespace Korvane
