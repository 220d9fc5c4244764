/*
 * Names the fields of the upgrade table for the engine, from a single level up to the whole asset.
 * The types nest: the asset holds systems, and a system holds its levels.
 */
#include "combat/systems/ShipSystemsData.h"

namespace Korvane {

void ShipSystemLevelData::Describe(Fields<ShipSystemLevelData>& fields) {
    fields.Add("Price", &ShipSystemLevelData::Price);
    fields.Add("ExtraValue", &ShipSystemLevelData::ExtraValue);
    fields.Add("DefaultCountBullets", &ShipSystemLevelData::DefaultCountBullets);
    fields.Add("MaxCountBullets", &ShipSystemLevelData::MaxCountBullets);
    fields.Add("EndlessBulletss", &ShipSystemLevelData::EndlessBulletss);
    fields.Add("Prefab", &ShipSystemLevelData::Prefab);
}

void ShipSystemMainData::Describe(Fields<ShipSystemMainData>& fields) {
    fields.Add("SystemType", &ShipSystemMainData::SystemType);
    fields.Add("SystemLevelDatas", &ShipSystemMainData::SystemLevelDatas);
}

void ShipSystemsData::Describe(Fields<ShipSystemsData>& fields) {
    // The key keeps the underscore of the private member, unlike the keys above.
    fields.Add("_shipSystems", &ShipSystemsData::_shipSystems);
}

}  // namespace Korvane
