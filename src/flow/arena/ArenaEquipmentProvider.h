#pragma once

#include "core/player/IEquipmentProvider.h"

namespace Korvane::Core::Arena::ItemsProvision {

/// In the arena an item's id is its wrapper's.
class ArenaEquipmentProvider final : public IEquipmentProvider {
public:
    /// An unknown id, even that of an empty slot, logs an error.
    EquipmentPtr GetById(int id) const override;
};

}  // namespace Korvane::Core::Arena::ItemsProvision
