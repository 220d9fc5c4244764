/*
 * Adds the map's two component types to the registry passed in.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/map/MissionPoint.h"
#include "flow/map/MissionsManager.h"

namespace Korvane {

void RegisterMapTypes(TypeRegistry& types) { types.Add<MissionPoint, MissionsManager>(); }

}  // namespace Korvane
