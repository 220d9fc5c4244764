/*
 * Shows the state of the PlayerGun that the ship carries under SystemMode. Cooldown ticks drive
 * the bar and the seconds, while OnFrame polls the gun for the icon's tint, the ready indicator
 * and the label's visibility. Without a gun, Initialize empties and hides the bar and _system
 * stays null, which OnFrame and Disable check before they touch it.
 */
#include "ui/hud/SystemBarView.h"

#include <cmath>

#include "combat/equipment/EquipmentControllerBase.h"
#include "combat/guns/PlayerGun.h"
#include "combat/ship/Ship.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

void SystemBarView::Describe(Fields<SystemBarView>& fields) {
    fields.Include<ShipBarBaseView>();
    fields.Add("Icon", &SystemBarView::Icon);
    fields.Add("ReadyIndicatorTween", &SystemBarView::ReadyIndicatorTween);
    fields.Add("SystemMode", &SystemBarView::SystemMode);
}

void SystemBarView::Initialize(Ref<Ship> ship) {
    ShipBarBaseView::Initialize(ship);
    _system = ship->GetSystem(SystemMode).As<PlayerGun>();
    if (!_system) {
        Icon->Object().SetActive(false);
        return Deactivate();
    }

    _system->OnCooldownNotReadySignal.AddListener(this, [this] { Blink(Icon); });
    _system->OnCooldownTickTimer.AddListener(this, &SystemBarView::OnCooldownTick);
    SetValues(0, 100, false);
    // The label would read "0 / 100" from the line above, so it stays off until OnFrame sees a
    // cooldown.
    CounterLabel->Object().SetActive(false);

    ShowItemPicture();
    // Measured after the picture is chosen, because the proportions depend on the sprite. The
    // height stays and the width follows: a 200 by 100 sprite at height 40 becomes 80 wide.
    const Vec2 natural = Icon->NaturalSize();
    Icon->SetWidth(Icon->Height() * Share(natural.x, natural.y));
}

void SystemBarView::ShowItemPicture() {
    // A system that came without an item keeps the slot's own mark.
    const auto part = _system->Object().Get<EquipmentControllerBase>();
    if (part && part->Equipment()) Icon->SetSpriteName(part->Equipment()->Slot().Sprite);
}

// Bar and label get different units, so SetValues cannot serve both: the bar takes the timer's
// progress as a share of 1, the label takes seconds. With 7.2 of 10 seconds left, it reads "8 /
// 10".
void SystemBarView::OnCooldownTick(DummyTimer& timer) {
    SetBarValue(timer.Progress(), 1, true);
    // Whole seconds, rounded up: the count reaches 0 only as the system is ready again, when it goes.
    SetLabelValue(std::ceil(timer.TimeLeft()), timer.Duration());
}

void SystemBarView::OnFrame() {
    if (!_system) return;
    const bool isAvailable = _system->IsAvailable();
    // The exchange stores the new state and returns the old one, so the tween plays only on a
    // change: forward when the system becomes unavailable, backward when it is ready again.
    // _wasAvailable starts as true, so a system that is ready from the outset plays nothing.
    if (std::exchange(_wasAvailable, isAvailable) != isAvailable) ReadyIndicatorTween->Play(!isAvailable);
    CounterLabel->Object().SetActive(_system->IsCooldown());
    // By the tint, since the alpha belongs to the blink.
    Icon->Tint.a = isAvailable ? 1 : 0.5f;
}

void SystemBarView::Deactivate() {
    SetValues(0, 1, false);
    Hide();
}

void SystemBarView::Disable() {
    ShipBarBaseView::Disable();
    if (!_system) return;
    _system->OnCooldownNotReadySignal.RemoveListeners(this);
    _system->OnCooldownTickTimer.RemoveListeners(this);
}

}  // namespace Korvane
