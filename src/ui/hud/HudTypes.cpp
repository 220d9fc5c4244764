/*
 * Registers the HUD's component types with the TypeRegistry in a single call. The bars are listed
 * as their concrete classes, without the ShipBarBaseView that they derive from.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/hud/BossHpBarView.h"
#include "ui/hud/DamageIndicatorView.h"
#include "ui/hud/LivesCounterView.h"
#include "ui/hud/MateriaCounterView.h"
#include "ui/hud/ShipBars.h"
#include "ui/hud/ShipUIController.h"
#include "ui/hud/SystemBarView.h"
#include "ui/hud/UISuperWeapons.h"

namespace Korvane {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<ShipUIController, ShipHpView, ShipShieldView, EnergyBarView, OverheatBarView, SystemBarView,
              DamageIndicatorView, LivesCounterView, MateriaCounterView, UISuperWeapons, UISuperWeaponHandler,
              BossHpBarView>();
}

}  // namespace Korvane
