/*
 * Adds both movers and their activator to the type registry.
 */
#include "combat/movers/RandomMover.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterMoverTypes(TypeRegistry& types) { types.Add<RandomMover, ProgressiveRandomMover, RandomMoverActivator>(); }

}  // namespace Korvane
