#pragma once

#include "core/catalogue/ShipEquipment.h"

namespace Korvane::Core::Lobby::ItemsProvision {

/// Turns the id of a fitted or stored item into the item, the way the present mode does.
class IEquipmentProvider {
public:
    virtual ~IEquipmentProvider() = default;

    /// Null if there is no such item.
    virtual EquipmentPtr GetById(int id) const = 0;
};

}  // namespace Korvane::Core::Lobby::ItemsProvision

namespace Korvane {
using Core::Lobby::ItemsProvision::IEquipmentProvider;
}
