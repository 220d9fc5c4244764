/*
 * Registers the components of the story scenes, intro and movies alike, in one call.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/story/IntroHelper.h"
#include "flow/story/VideoHelper.h"
#include "flow/story/VideoManager.h"

namespace Korvane {

void RegisterStoryTypes(TypeRegistry& types) { types.Add<IntroHelper, VideoHelper, VideoManager>(); }

}  // namespace Korvane
