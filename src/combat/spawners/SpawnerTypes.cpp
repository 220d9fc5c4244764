/*
 * Registers the spawners and their adapters. EnemySpawner's header arrives through
 * MovableEnemySpawner.h; the abstract SpawnAdapter is not listed.
 */
#include "combat/spawners/MovableEnemySpawner.h"
#include "combat/spawners/SpawnAdapters.h"
#include "combat/spawners/SpawnerController.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterSpawnerTypes(TypeRegistry& types) {
    types.Add<EnemySpawner, RandomEnemySpawner, MovableEnemySpawner, SpawnerController>();
    types.Add<FollowerSpawnAdapter, ShiftSortingOrder, SpawnUnitAlign>();
}

}  // namespace Korvane
