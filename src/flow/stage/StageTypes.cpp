/*
 * Gives the type registry the stage components in one Add call, so that they become known
 * together. The list is kept by hand: a new component for the stage has to be named here and its
 * header included above.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/stage/EffectHelpers.h"
#include "flow/stage/ParallaxController.h"
#include "flow/stage/PoseHelpers.h"
#include "flow/stage/ScreenEdges.h"
#include "flow/stage/ScrollableController.h"
#include "flow/stage/ScrollingUVs.h"
#include "flow/stage/WorldSpawner.h"

namespace Korvane {

void RegisterStageTypes(TypeRegistry& types) {
    types.Add<AbsoluteSpin, BeamSparkleHelper, DeathBorderController, DetachOnStart, FixedTransform, LineRendererHelper,
              ParallaxController, PrefabSpawner, RandomTweenRotation, ScrollableController, ScrollingUVs,
              ScrollTimeTrigger, ShipBorderAdapter, ShipBordersSetter, SpawnerActivationTriggerSetter,
              UVTextureAnimatorHelper, WorldSpawner>();
}

}  // namespace Korvane
