#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/records/ShipSystemsType.h"
#include "engine/content/DataAsset.h"

namespace Korvane {

/// What one level of a system costs and gives.
struct ShipSystemLevelData {
    static void Describe(Fields<ShipSystemLevelData>& fields);

    /// The materia that it takes to reach this level.
    int Price = 0;
    /// Health for the armour, lives for resurrection, seconds for the energy shield.
    float ExtraValue = 0;
    /// The shots or charges that a mission begins with.
    int DefaultCountBullets = 0;
    int MaxCountBullets = 0;
    bool EndlessBulletss = true;
    /// Carries the system's guns, or the energy shield.
    Ref<Template> Prefab;
};

struct ShipSystemMainData {
    static void Describe(Fields<ShipSystemMainData>& fields);

    ShipSystemsType SystemType = ShipSystemsType::MainWeapon;
    /// By level, from 0.
    std::vector<ShipSystemLevelData> SystemLevelDatas;
};

/// The upgrade table.
class ShipSystemsData : public DataAsset {
public:
    static void Describe(Fields<ShipSystemsData>& fields);

    const std::vector<ShipSystemMainData>& ShipSystems() const { return _shipSystems; }

private:
    std::vector<ShipSystemMainData> _shipSystems;
};

}  // namespace Korvane
