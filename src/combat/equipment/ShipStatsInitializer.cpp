/*
 * Adds up what the fitted items give for each attribute, puts the ship's defaults on top and
 * offers the totals to the parts. The whole table is finished before any part sees it, so all of
 * them receive the same numbers.
 */
#include "combat/equipment/ShipStatsInitializer.h"

#include "combat/equipment/EquipmentControllerBase.h"
#include "combat/guns/GunBase.h"
#include "combat/ship/Ship.h"
#include "core/settings/GameSettings.h"

namespace Korvane {

AttributeTable<float> ShipStatsInitializer::CollectStats(std::span<const ShipIngameAttribute> atributes) const {
    AttributeTable<float> stats;
    for (const ShipIngameAttribute attribute : atributes) {
        float& total = stats[attribute];
        for (const auto& controller : Controllers) {
            if (const auto* entry = controller->Equipment()->GetAttribute(attribute)) total += entry->Value;
        }
    }
    // Defaults go in for each attribute they list, requested or not. Items giving 10 and 5 with a
    // default of 20 make 35.
    for (const auto& [attribute, value] : GameSettings::ShipDefaultStats()) stats[attribute] += value;
    return stats;
}

void ArenaShipStatsInitializer::Handle() {
    using enum ShipIngameAttribute;
    auto stats =
        CollectStats(std::array{Attack, Health, Velocity, MaxSpeed, Inertia, Shield, ShieldRegeneration,
                                ReactorCapacity, ReactorRegeneration, SystemEnergyConsumption, SystemCooldown});

    const auto replacesDefaultGun = [](const auto& part) { return part->Equipment()->ShouldReplaceDefaultGun(); };
    if (std::ranges::none_of(Controllers, replacesDefaultGun)) {
        // Raised in the shared table before the loop below, so the parts are offered this higher
        // attack as well.
        stats[Attack] += static_cast<float>(GameSettings::GetDefaultAttributeValue(Attack));
        PlayerShip->Guns.at(0)->SetDPS(stats[Attack]);
    }

    // Only the parts that still exist take the totals.
    for (const auto& controller : Controllers) {
        if (!controller) continue;
        for (const auto& [attribute, value] : stats) controller->TryAcceptStats(attribute, value);
    }
}

}  // namespace Korvane
