#pragma once

#include <span>

#include <vector>

#include "core/catalogue/AttributeTable.h"

namespace Korvane {

class EquipmentControllerBase;
class Ship;

/// Passes what the fitted items add up to on to the ship's parts, as the mode wants it.
class ShipStatsInitializer {
public:
    ShipStatsInitializer(std::vector<Ref<EquipmentControllerBase>> controllers, Ref<Ship> playerShip)
        : Controllers(std::move(controllers)), PlayerShip(playerShip) {}
    virtual ~ShipStatsInitializer() = default;

    virtual void Handle() = 0;

    std::vector<Ref<EquipmentControllerBase>> Controllers;
    Ref<Ship> PlayerShip;

protected:
    /// The sums over all items, plus the bare ship's own values.
    AttributeTable<float> CollectStats(std::span<const ShipIngameAttribute> atributes) const;
};

/// Every part is given the ship's totals.
class ArenaShipStatsInitializer : public ShipStatsInitializer {
public:
    using ShipStatsInitializer::ShipStatsInitializer;

    void Handle() override;
};

/// In the campaign, the parts keep their own values.
class CampaignShipStatsInitializer : public ShipStatsInitializer {
public:
    using ShipStatsInitializer::ShipStatsInitializer;

    void Handle() override {}
};

}  // namespace Korvane
