#include "flow/results/EndLevelCheckStrategy.h"

#include "combat/bosses/BossBase.h"
#include "combat/spawners/EnemySpawner.h"
#include "core/utils/Tags.h"
#include "flow/arena/ArenaSpawner.h"

namespace Korvane::Core::Gameplay::EndLevelCheck {

bool EndLevelCheckStrategy::IsLevelEnded() {
    const auto isThreat = [](Ref<EnemyBase> unit) {
        return unit->IsVisible() && !unit->Object().HasTag(Tags::Ateroid);
    };
    if (_hasUnitOnScene) _hasUnitOnScene = std::ranges::any_of(World::FindComponents<EnemyBase>(), isThreat);
    return !_hasUnitOnScene;
}

bool CampaignEndLevelCheckStrategy::IsLevelEnded() {
    const auto isEnabled = [](Ref<EnemySpawner> spawner) { return spawner->IsEnabled(); };
    if (_hasSpawnerOnScene) _hasSpawnerOnScene = std::ranges::any_of(World::FindComponents<EnemySpawner>(), isEnabled);
    // The unit check latches, so it waits for the boss to be gone. Asked while a boss is still on its way in, with
    // nothing else in sight, it would settle for good and end the level the moment the boss fell, with the units it
    // had called in still firing.
    return !_hasSpawnerOnScene && !World::FindComponent<BossBase>() && EndLevelCheckStrategy::IsLevelEnded();
}

bool ArenaEndLevelCheckStrategy::IsLevelEnded() {
    if (_hasArenaSpawner) _hasArenaSpawner = bool(World::FindComponent<ArenaSpawner>());
    return !_hasArenaSpawner && EndLevelCheckStrategy::IsLevelEnded();
}

}  // namespace Korvane::Core::Gameplay::EndLevelCheck
