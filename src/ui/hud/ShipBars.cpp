/*
 * Binds the ship's health, shield, energy and heat to their bars. Initialize stores the source,
 * subscribes to its signal and sets a first value; the handlers then pass each new number to
 * SetValues together with its maximum. Where the shield or reactor is missing, the bar is
 * deactivated and never subscribes. Disable hides a bar and removes its listeners, and it may run
 * on a bar that was never initialized.
 */
#include "ui/hud/ShipBars.h"

#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/ship/Ship.h"
#include "core/settings/GameSettings.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {

void ShipHpView::Describe(Fields<ShipHpView>& fields) {
    fields.Include<ShipBarBaseView>();
    fields.Add("RedAnimator", &ShipHpView::RedAnimator);
}

void ShipHpView::Initialize(Ref<Ship> ship) {
    ShipBarBaseView::Initialize(ship);
    ship->OnHealthChangeSignal.AddListener(this, &ShipHpView::OnHealthChanged);
    // The bar starts full, from MaxHealth alone; the signal brings the later values.
    SetValues(ship->MaxHealth, ship->MaxHealth, false);
}

void ShipHpView::OnHealthChanged(float health) { SetValues(health, PlayerShip->MaxHealth, true); }

// Overridden so that the animator follows whatever goes through SetValues, the first fill
// included: 30 of 120 health gives "HP" 0.25.
void ShipHpView::SetValues(float value, float max, bool animated) {
    ShipBarBaseView::SetValues(value, max, animated);
    RedAnimator->SetFloat("HP", Share(value, max));
}

void ShipHpView::Disable() {
    ShipBarBaseView::Disable();
    // PlayerShip is still null on the compact bar in the modes without a network, where Disable
    // comes without Initialize.
    if (PlayerShip) PlayerShip->OnHealthChangeSignal.RemoveListeners(this);
}

void ShipShieldView::Describe(Fields<ShipShieldView>& fields) { fields.Include<ShipBarBaseView>(); }

void ShipShieldView::Initialize(Ref<Ship> ship) {
    ShipBarBaseView::Initialize(ship);
    _shield = ship->Shield();
    // The energy shield stands in for a missing item, but has no value to show.
    if (!_shield || _shield->BlockRatio() <= 0) return Deactivate();

    _shield->OnValueChangedSignal.AddListener(this, &ShipShieldView::OnValueChanged);
    // The signal reports only changes, so the current value is passed to the handler by hand once.
    OnValueChanged(_shield->CurrentValue());
}

// BlockRatio is the maximum here, which is why Initialize turns away a shield whose ratio is 0 or
// less.
void ShipShieldView::OnValueChanged(float value) { SetValues(value, _shield->BlockRatio(), true); }

void ShipShieldView::Disable() {
    ShipBarBaseView::Disable();
    if (_shield) _shield->OnValueChangedSignal.RemoveListeners(this);
}

void EnergyBarView::Describe(Fields<EnergyBarView>& fields) {
    fields.Include<ShipBarBaseView>();
    fields.Add("Foreground", &EnergyBarView::Foreground);
}

void EnergyBarView::Initialize(Ref<Ship> ship) {
    ShipBarBaseView::Initialize(ship);
    _reactor = ship->Reactor();
    // Leaving here keeps _reactor null, which Disable takes to mean that there is nothing to
    // unsubscribe.
    if (!_reactor) return Deactivate();

    // A shortage brings no new level, so it only blinks the foreground; the bar itself moves with
    // the level signal.
    _reactor->OnEnergyNotEnoughtSignal.AddListener(this, [this] { Blink(Foreground); });
    _reactor->OnEnergyLevelChangeSignal.AddListener(this, &EnergyBarView::OnLevelChanged);
    // Energy() is the maximum, not the present level, so the bar starts full.
    SetValues(_reactor->Energy(), _reactor->Energy(), false);
}

void EnergyBarView::OnLevelChanged(float level) { SetValues(level, _reactor->Energy(), true); }

void EnergyBarView::Disable() {
    ShipBarBaseView::Disable();
    if (!_reactor) return;
    _reactor->OnEnergyNotEnoughtSignal.RemoveListeners(this);
    _reactor->OnEnergyLevelChangeSignal.RemoveListeners(this);
}

void OverheatBarView::Describe(Fields<OverheatBarView>& fields) {
    fields.Include<ShipBarBaseView>();
    fields.Add("NormalColor", &OverheatBarView::NormalColor);
    fields.Add("OverheatColor", &OverheatBarView::OverheatColor);
    fields.Add("SparkleAnimators", &OverheatBarView::SparkleAnimators);
    fields.Add("Sprite", &OverheatBarView::Sprite);
}

void OverheatBarView::OnStart() {
    // A bar that was hidden before it could start only starts once it is revealed.
    if (!_isRevealed) Hide();
}

void OverheatBarView::Show() {
    // Set before the base class activates the object: an OnStart that runs because of the
    // activation must find the flag, or it would hide the bar again.
    _isRevealed = true;
    ShipBarBaseView::Show();
}

void OverheatBarView::Initialize(Ref<Ship> ship) {
    ShipBarBaseView::Initialize(ship);
    ship->OnOverheatChangeSignal.AddListener(
        this, [this](float heat) { SetValues(heat, GameSettings::OverheatLimit, true); });
    SetValues(0, GameSettings::OverheatLimit, false);
}

void OverheatBarView::SetValues(float value, float max, bool animated) {
    // Values that arrive while the bar is inactive are dropped, not stored, and that includes the
    // initial 0 from Initialize.
    if (!Object().IsActiveInHierarchy()) return;
    ShipBarBaseView::SetValues(value, max, animated);

    const float heat = Share(value, max);
    // LerpUnclamped would run past OverheatColor for a share above 1, so the share is clamped for
    // the tint. The animators below get it as it is. A share of 0.5 gives the colour halfway
    // between the two.
    Sprite->Tint = LerpUnclamped(NormalColor, OverheatColor, Clamp01(heat));
    for (const auto& sparkles : SparkleAnimators) sparkles->SetFloat("Overheat", heat);
}

void OverheatBarView::Disable() {
    ShipBarBaseView::Disable();
    if (PlayerShip) PlayerShip->OnOverheatChangeSignal.RemoveListeners(this);
}

}  // namespace Korvane
