#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/ShipEquipment.h"

namespace Korvane {

/// One item won in the arena: a catalogue item with attributes of its own. No two wrappers are the same item, however
/// alike, so they are shared and compared by pointer.
class GeneratedEquipmentWrapper {
public:
    GeneratedEquipmentWrapper() = default;
    /// Takes the item's id and its present attributes.
    explicit GeneratedEquipmentWrapper(const ShipEquipment& equipment)
        : RefId(equipment.Id()), Attributes(equipment.IngameAttributes()) {}
    GeneratedEquipmentWrapper(const GeneratedEquipmentWrapper&) = delete;
    GeneratedEquipmentWrapper& operator=(const GeneratedEquipmentWrapper&) = delete;

    static void DescribeJson(JsonFields<GeneratedEquipmentWrapper>& fields);

    /// This wrapper's own copy of the catalogue item, the same object at every call. Null, with an error logged, if the
    /// catalogue has no such item.
    EquipmentPtr GetEquipment();
    /// Whether GetEquipment gave out this very object.
    bool Owns(const ShipEquipment& equipment) const { return _equipment.get() == &equipment; }

    /// The id that the arena player's storage and slots hold; given when the item joins the progress.
    int Id = 0;
    /// The catalogue item's id.
    int RefId = 0;
    std::vector<AttributeContainer> Attributes;

private:
    std::shared_ptr<ShipEquipment> _equipment;
};

using GeneratedEquipmentPtr = std::shared_ptr<GeneratedEquipmentWrapper>;

}  // namespace Korvane
