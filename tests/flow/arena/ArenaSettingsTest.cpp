#include "flow/arena/ArenaSettings.h"

#include <gmock/gmock.h>

#include <limits>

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
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(10), 0.3f), ElementsAre(4, 4, 4, 3));
    EXPECT_THAT(AmountsAt(settings.GetGroupForSuccesfulRuns(9), 0.3f), ElementsAre(4, 4, 4, 1));
}

/// The group for a streak as the rule states it: the last group merged with the group of the streak's remainder.
ArenaProgressiongGroup ByTheRule(const ArenaSettings& settings, int runs) {
    const auto& groups = settings.GetProgressionGroups();
    const int count = static_cast<int>(groups.size());
    if (runs < count) return groups[runs];
    return ArenaProgressiongGroup::Merge(groups.back(), ByTheRule(settings, runs - count));
}

std::vector<std::pair<float, std::vector<int>>> Waves(const ArenaProgressiongGroup& group) {
    std::vector<std::pair<float, std::vector<int>>> waves;
    for (const SpawnGroup& wave : group.GetGroups()) {
        std::vector<int>& amounts = waves.emplace_back(wave.LevelProgress, std::vector<int>{}).second;
        for (const auto& unit : wave.SpawnData) amounts.push_back(unit.Amount);
    }
    return waves;
}

TEST(ArenaSettingsTest, AnyStreakIsFoundAtOnceAndALongOneStopsGrowing) {
    ArenaSettings settings;
    // Shares out of order and given twice, so that each reinforcement picks another wave than its own.
    settings._groups = {{{Wave(0.3f, {1}), Wave(0.1f, {2})}}, {{Wave(0.4f, {3}), Wave(0.4f, {4}), Wave(0.8f, {5})}}};
    for (int runs = 0; runs < 12; ++runs)
        EXPECT_EQ(Waves(settings.GetGroupForSuccesfulRuns(runs)), Waves(ByTheRule(settings, runs))) << runs;

    // A streak from an edited record plays as the longest one, at once.
    const auto longest = settings.GetGroupForSuccesfulRuns(ArenaSettings::LongestStreak);
    EXPECT_EQ(longest.GetGroups().at(2).SpawnData.size(), ArenaSettings::LongestStreak / 2 + 1u);
    for (const int runs : {1'000'000, std::numeric_limits<int>::max()})
        EXPECT_EQ(Waves(settings.GetGroupForSuccesfulRuns(runs)), Waves(longest)) << runs;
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
