#pragma once

namespace Korvane {

/// The triggers that the ship's weapons answer to.
enum class ShootMode { Main, Alternative1, Alternative2, Lighting, Ray, EnergyBomb, Mines, EnergyShield };

}  // namespace Korvane
