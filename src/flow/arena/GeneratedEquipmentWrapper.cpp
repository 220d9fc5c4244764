/*
 * Saves a won item as two ids and its attributes, and builds the playable copy from the catalogue
 * on demand.
 */
#include "flow/arena/GeneratedEquipmentWrapper.h"

#include "core/catalogue/Items.h"

namespace Korvane {

void GeneratedEquipmentWrapper::DescribeJson(JsonFields<GeneratedEquipmentWrapper>& fields) {
    fields.Add("Id", &GeneratedEquipmentWrapper::Id);
    fields.Add("RefId", &GeneratedEquipmentWrapper::RefId);
    fields.Add("Attributes", &GeneratedEquipmentWrapper::Attributes);
}

EquipmentPtr GeneratedEquipmentWrapper::GetEquipment() {
    // The copy is not among the saved fields, so it is made at the first call, and again if RefId
    // has changed since.
    if (!_equipment || _equipment->Id() != RefId) {
        const EquipmentPtr original = Items::Instance().GetById(RefId);
        if (!original) {
            Log::Error("Arena item {} is made from item {}, which the catalogue lacks", Id, RefId);
            return nullptr;
        }
        _equipment = std::make_shared<ShipEquipment>(*original);
    }
    // Attributes is the authority: a change made to it reaches the copy at the next call.
    if (_equipment->IngameAttributes() != Attributes) _equipment->SetAttributes(Attributes);
    return _equipment;
}

}  // namespace Korvane
