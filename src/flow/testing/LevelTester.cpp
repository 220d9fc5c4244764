/*
 * Rolls the drops of a level's enemies without a fight, then completes the level. TestComplete
 * loads the settings, and without them it leaves the level alone. Otherwise the units gathered by
 * CollectUnits go to CollectComponents, which writes the counts to the collector before the level
 * is completed.
 */
#include "flow/testing/LevelTester.h"

#include "combat/enemies/Touret.h"
#include "combat/spawners/EnemySpawner.h"
#include "core/storage/JsonAssets.h"
#include "core/utils/LevelShortcuts.h"
#include "flow/level/ComponentsCollector.h"

namespace Korvane {

void LevelTester::TestComplete() {
    const auto settings = LoadSettings();
    if (!settings) return;
    CollectComponents(CollectUnits(), settings->PlayerComponentsFullfilment);
    Utils::CompleteLevel();
}

std::optional<LevelTester::TestSettings> LevelTester::LoadSettings() {
    const auto settings = LoadJsonAsset<TestSettings>("TestSettings");
    if (!settings) Log::Error("No TestSettings.json found");
    return settings;
}

std::vector<Ref<const EnemyBase>> LevelTester::CollectUnits() {
    std::vector<Ref<const EnemyBase>> units;
    for (const auto& spawner : World::FindComponents<EnemySpawner>()) {
        if (!spawner->Prefab) continue;
        if (const auto unit = spawner->Prefab->Root().Get<EnemyBase>()) {
            // The unit is the prefab's own component, entered once per spawn. A negative amount
            // has to become 0, since insert takes an unsigned count.
            units.insert(units.end(), std::max(spawner->Amount, 0), unit);
        }
    }
    for (const auto& turret : World::FindComponents<Touret>()) units.emplace_back(turret);
    return units;
}

void LevelTester::CollectComponents(std::span<const Ref<const EnemyBase>> enemies, float playerFullfilment) {
    ComponentCounts byShip{};
    ComponentCounts byStation{};
    // Every second missed component goes to the station, starting with the first: of five missed,
    // it gets three. The count runs on across enemies, so single drops alternate too.
    int missed = 0;
    for (const auto& enemy : enemies) {
        if (!enemy->RollDropChance()) continue;
        for (int left = enemy->RollDropAmount(); left > 0; --left) {
            const int kind = Random::Range(0, static_cast<int>(byShip.size()));
            if (playerFullfilment >= Random::Range(0.f, 1.f)) {
                ++byShip[kind];
            } else if (missed++ % 2 == 0) {
                ++byStation[kind];
            }
        }
    }

    const auto collector = World::FindComponent<ComponentsCollector>();
    collector->CollectedByShip = byShip;
    collector->CollectedByStation = byStation;
}

}  // namespace Korvane
