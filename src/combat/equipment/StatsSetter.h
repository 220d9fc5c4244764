#pragma once

#include <functional>

#include <vector>

#include "core/catalogue/ShipEquipment.h"

namespace Korvane {

/// Hands some of an item's attributes to a setter, in order, stopping at the first that the item lacks.
class StatsSetter {
public:
    using Setter = std::function<void(ShipIngameAttribute, float)>;

    StatsSetter(std::vector<ShipIngameAttribute> attr, Setter setter)
        : _attributes(std::move(attr)), _setter(std::move(setter)) {}

    void Set(const ShipEquipment& equipment) const {
        for (const ShipIngameAttribute attribute : _attributes) {
            const AttributeContainer* entry = equipment.GetAttribute(attribute);
            if (!entry) return;
            _setter(attribute, entry->Value);
        }
    }

private:
    std::vector<ShipIngameAttribute> _attributes;
    Setter _setter;
};

}  // namespace Korvane
