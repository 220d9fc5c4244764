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
    if (_groups.empty()) {
        Log::Error("{} has no progression groups", Path());
        return {};
    }
    const int runs = std::max(runsAmount, 0);
    const int count = static_cast<int>(_groups.size());
    if (runs < count) return _groups[runs];
    return ArenaProgressiongGroup::Merge(_groups.back(), GetGroupForSuccesfulRuns(runs - count));
}

void DecoratorSettings::Describe(Fields<DecoratorSettings>& fields) {
    fields.Add("_parallaxedPrefabsNames", &DecoratorSettings::_parallaxedPrefabsNames);
    fields.Add("_backgroundMaterialsNames", &DecoratorSettings::_backgroundMaterialsNames);
}

std::string DecoratorSettings::GetRandomParallaxedPrefabPath() const { return PickRandom(_parallaxedPrefabsNames); }

std::string DecoratorSettings::GetRandomBackgroundMaterialPath() const { return PickRandom(_backgroundMaterialsNames); }

}  // namespace Korvane
