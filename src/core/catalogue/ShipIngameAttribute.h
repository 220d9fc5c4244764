/*
 * Lists the attributes an equipment item can carry, each paired there with a float.
 */
#pragma once

namespace Korvane {

enum class ShipIngameAttribute {
    Attack,
    Health,
    Velocity,
    MaxSpeed,
    Inertia,
    Shield,
    ShieldRegeneration,
    ReactorCapacity,
    ReactorRegeneration,
    SystemEnergyConsumption,
    SystemCooldown
};

}  // namespace Korvane
