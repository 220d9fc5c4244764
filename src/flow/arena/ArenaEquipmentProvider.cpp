/*
 * Resolves an item id through the arena's record: the wrapper with that id hands out the
 * equipment, and a failed search yields null.
 */
#include "flow/arena/ArenaEquipmentProvider.h"

#include "core/services/ServiceLocator.h"
#include "flow/arena/ArenaProgress.h"

namespace Korvane::Core::Arena::ItemsProvision {

EquipmentPtr ArenaEquipmentProvider::GetById(int id) const {
    if (const auto wrapper = Service<ArenaProgress>().GetEquipWrapperById(id)) return wrapper->GetEquipment();
    Log::Error("no wrapper found for equipmentId {}", id);
    return nullptr;
}

}  // namespace Korvane::Core::Arena::ItemsProvision
