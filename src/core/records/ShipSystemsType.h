#pragma once

namespace Korvane {

/// The ship's upgradable systems, by which the campaign record keeps their levels. The booster only marks guns and
/// loot, and has no level.
enum class ShipSystemsType {
    MainWeapon,
    Rockets,
    PlasmaGun,
    Armor,
    Resurrection,
    Lighting,
    Ray,
    EnergyBomb,
    Mines,
    EnergyShield,
    DamageGunBooster
};

}  // namespace Korvane
