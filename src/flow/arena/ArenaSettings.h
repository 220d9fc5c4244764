#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/vesklib/Area.h"
#include "core/vesklib/Ranges.h"
#include "engine/content/DataAsset.h"

namespace Korvane {

/// One kind of unit in a wave, and how many of it.
struct ArenaSpawnData {
    static void Describe(Fields<ArenaSpawnData>& fields);

    /// Whether the entry gives its own time for the route.
    bool MoveDurationOverriden() const { return CustomMoveDuration > 0; }
    bool operator==(const ArenaSpawnData& other) const;

    Ref<Template> Prefab;
    int Amount = 1;
    /// Seconds for the route; 0 or less rolls one.
    float CustomMoveDuration = 0;
};

/// The units that a share of the run sends, one after another.
struct SpawnGroup {
    static void Describe(Fields<SpawnGroup>& fields);

    static SpawnGroup Create(float levelProgress, std::vector<ArenaSpawnData> spawnData, float spawnInterval);

    bool IsValidDifficulty(float levelProgress) const { return levelProgress >= LevelProgress; }
    /// The same share and interval, and the very same list of units: a copy of a group is another group.
    bool operator==(const SpawnGroup& other) const;

    /// The share of the run, from 0 to 1, from which the group applies.
    float LevelProgress = 0;
    float SpawnInterval = 1;
    std::vector<ArenaSpawnData> SpawnData;
};

/// What one length of streak meets, from the start of the run to its end.
class ArenaProgressiongGroup {
public:
    static void Describe(Fields<ArenaProgressiongGroup>& fields);

    /// The last group whose share has been reached; the first before any.
    const SpawnGroup* SpawnGroupByProgress(float levelProgress) const;
    const std::vector<SpawnGroup>& GetGroups() const { return _spawnGroups; }
    /// The left's groups, each reinforced by what the right sends at the same share.
    static ArenaProgressiongGroup Merge(const ArenaProgressiongGroup& left, const ArenaProgressiongGroup& right);

    std::vector<SpawnGroup> _spawnGroups;
};

/// The arena's tuning: the run, its score, its penalty and its waves.
class ArenaSettings : public DataAsset {
public:
    static void Describe(Fields<ArenaSettings>& fields);

    /// The asset of the game's content. (A data asset's own Load reads it.)
    static Ref<ArenaSettings> LoadAsset();

    /// The longest streak whose waves the arena builds; a longer one plays as this one.
    static constexpr int LongestStreak = 10'000;

    /// Past the last group, the last is reinforced by the group of the streak's remainder.
    ArenaProgressiongGroup GetGroupForSuccesfulRuns(int runsAmount) const;
    const std::vector<ArenaProgressiongGroup>& GetProgressionGroups() const { return _groups; }
    float LevelDurationInSeconds() const { return LevelDuration * 60; }

    VeskLib::Area Area;
    RelativeRange SpaceRangeForRoute;
    FloatRange MovementDurationRange;
    IntRange PointsOnPathRange;
    /// Minutes.
    float LevelDuration = 4;
    float DifficultyScale = 1;
    float EquipmentLoseRate = 0.75f;
    int ScoreForVictory = 1000;
    int ScoreForComponent = 10;
    int ScoreForMateria = 10;
    std::vector<ArenaProgressiongGroup> _groups;
};

/// What the arena is dressed in: each run takes one of each list.
class DecoratorSettings : public DataAsset {
public:
    static void Describe(Fields<DecoratorSettings>& fields);

    std::string GetRandomParallaxedPrefabPath() const;
    std::string GetRandomBackgroundMaterialPath() const;

    std::vector<std::string> _parallaxedPrefabsNames;
    std::vector<std::string> _backgroundMaterialsNames;
};

}  // namespace Korvane
