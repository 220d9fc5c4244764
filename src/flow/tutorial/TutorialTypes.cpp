/*
 * Registers the tutorial's script component with the type registry.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/tutorial/TutorialController.h"

namespace Korvane {

void RegisterTutorialTypes(TypeRegistry& types) { types.Add<TutorialController>(); }

}  // namespace Korvane
