/*
 * Adds the effect components listed below to the given registry, which lets content name them by
 * their class names.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/effects/EffectSettings.h"
#include "engine/effects/MaterialOnHit.h"
#include "engine/effects/SoundFader.h"
#include "engine/effects/TrailCollider.h"
#include "engine/effects/UVTextureAnimator.h"

namespace Engine {

void RegisterEffectTypes(TypeRegistry& types) {
    types.Add<EffectSettings, MaterialOnHit, SoundFader, TrailCollider, UVTextureAnimator>();
}

}  // namespace Engine
