/*
 * Adds the two audio components to the type registry it is given.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioListener, AudioSource>(); }

}  // namespace Engine
