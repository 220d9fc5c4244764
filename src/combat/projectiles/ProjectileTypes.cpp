/*
 * Adds the projectile classes to the type registry in three groups: shots, then aspects with the
 * sine mover, then effects with the timer.
 */
#include "combat/projectiles/DelayedProjectile.h"
#include "combat/projectiles/DestroyTimer.h"
#include "combat/projectiles/LookFollowerRocket.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/ProjectileAspects.h"
#include "combat/projectiles/ProjectileBait.h"
#include "combat/projectiles/ProjectileSinMover.h"
#include "combat/projectiles/Sparkle.h"
#include "combat/projectiles/Wave.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterProjectileTypes(TypeRegistry& types) {
    types.Add<ProjectileBase, Missile, InitialMissile, LookFollowerRocket, SinLookFollowerRocket, DelayedProjectile,
              Wave, ProjectileBait>();
    // ProjectileAspect is not listed itself; the four aspects here take in its fields through
    // their own Describe.
    types.Add<Exploder, FragGrenade, FirstHitTranslateOnSpawn, RandomTranslateOnSpawn, ProjectileSinMover>();
    types.Add<Sparkle, ParticleSparkle, DestroyTimer>();
}

}  // namespace Korvane
