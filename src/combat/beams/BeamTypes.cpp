/*
 * Registers the beam guns in the first call, along with the component that ends a beam's picture
 * at an obstacle, and the beam projectiles in the second.
 */
#include "combat/beams/Beam.h"
#include "combat/beams/ContinuousRailgun.h"
#include "combat/beams/ElectricBeam.h"
#include "combat/beams/ElectroCurve.h"
#include "combat/beams/GammaBeam.h"
#include "combat/beams/GunPrespawned.h"
#include "combat/beams/GunSpawner.h"
#include "combat/beams/LineProjectileCollision2D.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterBeamTypes(TypeRegistry& types) {
    types.Add<Beam, Lightning, ParticleBeam, GammaBeam, GunPrespawned, GunSpawner, LineProjectileCollision2D>();
    types.Add<Railgun, ContinuousRailgun, MegaBeam, ElectroCurve, ElectricBeam>();
}

}  // namespace Korvane
