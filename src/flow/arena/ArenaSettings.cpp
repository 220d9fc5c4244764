/*
 * Describes the arena's tuning to the asset system and works out which waves a streak meets. The
 * streak picks a progression group, built by reinforcement once the authored ones run out, and
 * within it SpawnGroupByProgress picks the wave for a share of the run. Progression groups for a
 * streak are returned by value, so building a stronger one leaves the asset's own lists unchanged.
 */
#include "flow/arena/ArenaSettings.h"

#include <algorithm>

#include "core/settings/GameSettings.h"
#include "core/utils/Approximately.h"
#include "core/utils/EnumerableExtensions.h"

namespace Korvane {

void ArenaSpawnData::Describe(Fields<ArenaSpawnData>& fields) {
    fields.Add("Prefab", &ArenaSpawnData::Prefab);
    fields.Add("Amount", &ArenaSpawnData::Amount);
    fields.Add("CustomMoveDuration", &ArenaSpawnData::CustomMoveDuration);
}

bool ArenaSpawnData::operator==(const ArenaSpawnData& other) const {
    return Prefab == other.Prefab && Amount == other.Amount &&
           Approximately(CustomMoveDuration, other.CustomMoveDuration);
}

void SpawnGroup::Describe(Fields<SpawnGroup>& fields) {
    fields.Add("LevelProgress", &SpawnGroup::LevelProgress);
    fields.Add("SpawnInterval", &SpawnGroup::SpawnInterval);
    fields.Add("SpawnData", &SpawnGroup::SpawnData);
}

SpawnGroup SpawnGroup::Create(float levelProgress, std::vector<ArenaSpawnData> spawnData, float spawnInterval) {
    return {.LevelProgress = levelProgress, .SpawnInterval = spawnInterval, .SpawnData = std::move(spawnData)};
}

bool SpawnGroup::operator==(const SpawnGroup& other) const {
    return Approximately(LevelProgress, other.LevelProgress) && Approximately(SpawnInterval, other.SpawnInterval) &&
           &SpawnData == &other.SpawnData;
}

void ArenaProgressiongGroup::Describe(Fields<ArenaProgressiongGroup>& fields) {
    fields.Add("_spawnGroups", &ArenaProgressiongGroup::_spawnGroups);
}

// The search stops at the first group not yet reached, so the list must be in ascending order of
// LevelProgress. With shares 0, 0.3 and 0.6, a progress of 0.5 gives the 0.3 group; in the order
// 0, 0.6, 0.3 it would stop at 0.6 and give the first.
const SpawnGroup* ArenaProgressiongGroup::SpawnGroupByProgress(float levelProgress) const {
    if (_spawnGroups.empty()) return nullptr;
    const SpawnGroup* found = &_spawnGroups.front();
    for (const SpawnGroup& group : _spawnGroups) {
        if (!group.IsValidDifficulty(levelProgress)) break;
        found = &group;
    }
    return found;
}

ArenaProgressiongGroup ArenaProgressiongGroup::Merge(const ArenaProgressiongGroup& left,
                                                     const ArenaProgressiongGroup& right) {
    ArenaProgressiongGroup merged;
    for (const SpawnGroup& group : left._spawnGroups) {
        std::vector<ArenaSpawnData> units = group.SpawnData;
        // A right side without groups gives null here, and the left's wave then keeps just its own
        // units.
        if (const SpawnGroup* reinforcement = right.SpawnGroupByProgress(group.LevelProgress)) {
            units.insert(units.end(), reinforcement->SpawnData.begin(), reinforcement->SpawnData.end());
        }
        merged._spawnGroups.push_back(SpawnGroup::Create(group.LevelProgress, std::move(units), group.SpawnInterval));
    }
    return merged;
}

void ArenaSettings::Describe(Fields<ArenaSettings>& fields) {
    fields.Add("Area", &ArenaSettings::Area);
    fields.Add("SpaceRangeForRoute", &ArenaSettings::SpaceRangeForRoute);
    fields.Add("MovementDurationRange", &ArenaSettings::MovementDurationRange);
    fields.Add("PointsOnPathRange", &ArenaSettings::PointsOnPathRange);
    fields.Add("LevelDuration", &ArenaSettings::LevelDuration);
    fields.Add("DifficultyScale", &ArenaSettings::DifficultyScale);
    fields.Add("EquipmentLoseRate", &ArenaSettings::EquipmentLoseRate);
    fields.Add("ScoreForVictory", &ArenaSettings::ScoreForVictory);
    fields.Add("ScoreForComponent", &ArenaSettings::ScoreForComponent);
    fields.Add("ScoreForMateria", &ArenaSettings::ScoreForMateria);
    fields.Add("_groups", &ArenaSettings::_groups);
}

Ref<ArenaSettings> ArenaSettings::LoadAsset() { return Assets::Load<ArenaSettings>(GameSettings::ArenaSettingsPath); }

ArenaProgressiongGroup ArenaSettings::GetGroupForSuccesfulRuns(int runsAmount) const {
    // Without this exit the modulo below would divide by zero. The empty group returned makes
    // SpawnGroupByProgress give null, so the spawner has no wave to send from.
    if (_groups.empty()) {
        Log::Error("{} has no progression groups", Path());
        return {};
    }
    // Past the longest streak the waves stop growing: the units of a longer one would not fit in memory, and no
    // player wins that often without an edited record.
    const int runs = std::clamp(runsAmount, 0, LongestStreak);
    const int count = static_cast<int>(_groups.size());
    if (runs < count) return _groups[runs];

    // The last group reinforced, `depth` times over, by itself, and at the bottom by the group of the remainder.
    // Each reinforcement picks its wave by the share of the wave above it, and every wave above the bottom is one of
    // the last group's, so the chain is walked on the last group's own waves, without building the groups between.
    const ArenaProgressiongGroup& last = _groups.back();
    // With 3 groups, a streak of 7 gives bottom index 1 and depth 2: each wave gets its own units,
    // one further helping from the last group, then units from the group at index 1. A streak of 3
    // gives index 0 and depth 1, so the loop over levels adds nothing.
    const ArenaProgressiongGroup& bottom = _groups[runs % count];
    const int depth = runs / count;
    ArenaProgressiongGroup merged;
    for (const SpawnGroup& top : last._spawnGroups) {
        std::vector<ArenaSpawnData> units = top.SpawnData;
        const SpawnGroup* above = &top;
        for (int level = 1; level < depth; ++level) {
            // Not null, since this loop runs only when the last group has a wave. The pointer
            // stays valid because the new units go into a separate list.
            above = last.SpawnGroupByProgress(above->LevelProgress);
            units.insert(units.end(), above->SpawnData.begin(), above->SpawnData.end());
        }
        if (const SpawnGroup* reinforcement = bottom.SpawnGroupByProgress(above->LevelProgress)) {
            units.insert(units.end(), reinforcement->SpawnData.begin(), reinforcement->SpawnData.end());
        }
        // The share and interval come from the top wave, so a longer streak adds units to a wave
        // without making them come faster.
        merged._spawnGroups.push_back(SpawnGroup::Create(top.LevelProgress, std::move(units), top.SpawnInterval));
    }
    return merged;
}

void DecoratorSettings::Describe(Fields<DecoratorSettings>& fields) {
    fields.Add("_parallaxedPrefabsNames", &DecoratorSettings::_parallaxedPrefabsNames);
    fields.Add("_backgroundMaterialsNames", &DecoratorSettings::_backgroundMaterialsNames);
}

// The layer and the background come from separate draws on separate lists, so their entries are
// not paired.
std::string DecoratorSettings::GetRandomParallaxedPrefabPath() const { return PickRandom(_parallaxedPrefabsNames); }

std::string DecoratorSettings::GetRandomBackgroundMaterialPath() const { return PickRandom(_backgroundMaterialsNames); }

}  // namespace Korvane
