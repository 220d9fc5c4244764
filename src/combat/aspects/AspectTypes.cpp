/*
 * Adds the concrete aspects and activators to the type registry. Shared bases such as LookAt and
 * ActivatorBase are not listed, so a new subclass needs its own entry.
 */
#include "combat/aspects/Activators.h"
#include "combat/aspects/FollowPlayer.h"
#include "combat/aspects/LookAtEnemy.h"
#include "combat/aspects/LookInShipFrontPoint.h"
#include "combat/aspects/RandomizeAspects.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterAspectTypes(TypeRegistry& types) {
    types.Add<FollowPlayer, AcceleratedFollowPlayer, LookAtPlayer, LookAtEnemy, LookInShipFrontPoint>();
    types.Add<RandomizeRotationBody2D, RandomizeTweenRotation, RandomizeVelocity>();
    types.Add<VisibilityActivator, BossHealthActivator>();
}

}  // namespace Korvane
