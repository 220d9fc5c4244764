/*
 * Adds the field component types to the registry in a single call, so a new field type must join
 * this list.
 */
#include "combat/fields/AreaShield.h"
#include "combat/fields/AttractorField.h"
#include "combat/fields/EnergyBomb.h"
#include "combat/fields/TimeEffect.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterFieldTypes(TypeRegistry& types) {
    types.Add<AttractorField, BlackHole, MagneticField, AreaShield, EnergyBomb, TimeEffect>();
}

}  // namespace Korvane
