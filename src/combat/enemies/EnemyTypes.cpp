/*
 * Registers the enemy unit classes in one call and the components that go with them in a second
 * one.
 */
#include "combat/enemies/Asteroid.h"
#include "combat/enemies/BossTrigger.h"
#include "combat/enemies/MovableEnemy.h"
#include "combat/enemies/ShakeCameraAspect.h"
#include "combat/enemies/Touret.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterEnemyTypes(TypeRegistry& types) {
    types.Add<EnemyBase, BackgroundEnemy, Asteroid, Touret, MovableEnemy>();
    types.Add<SceneObjectHelper, BossTrigger, ShakeCameraAspect>();
}

}  // namespace Korvane
