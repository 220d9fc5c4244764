/*
 * Adds the level's component types to the registry in a single call; another type joins them as
 * one more template argument.
 */
#include "core/audio/LevelMusic.h"
#include "engine/content/TypeRegistry.h"
#include "flow/level/ComponentsCollector.h"
#include "flow/level/GameControllerLoader.h"
#include "flow/level/SceneController.h"
#include "flow/level/TransitionShell.h"
#include "flow/level/Warper.h"

namespace Korvane {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<ComponentsCollector, GameController, LevelMusic, Core::GameControllerLoader, SceneController,
              TransitionShell, Warper>();
}

}  // namespace Korvane
