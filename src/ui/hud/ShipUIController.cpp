/*
 * Connects one ship to the HUD and arranges the HUD for the game mode. SetShip binds the main bars
 * first, then either switches off the compact network pair or swaps the main bars for it, and
 * finally places what is left. Several decisions compare Mode values by their order, so the order
 * of that enum is part of the logic. Apart from this, the tweeners gathered in OnCreate slide the
 * whole HUD in and out.
 */
#include "ui/hud/ShipUIController.h"

#include "core/events/SignalProvider.h"
#include "core/utils/Utils.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/tweeners/Tweener.h"
#include "ui/hud/DamageIndicatorView.h"
#include "ui/hud/ShipBarBaseView.h"

namespace Korvane {

void ShipUIController::Describe(Fields<ShipUIController>& fields) {
    fields.Add("MainAnchor", &ShipUIController::MainAnchor);
    fields.Add("SecondAnchor", &ShipUIController::SecondAnchor);
    fields.Add("BarsBack", &ShipUIController::BarsBack);
    fields.Add("EnergyView", &ShipUIController::EnergyView);
    fields.Add("OverheatView", &ShipUIController::OverheatView);
    fields.Add("ShieldView", &ShipUIController::ShieldView);
    fields.Add("HpView", &ShipUIController::HpView);
    fields.Add("System1View", &ShipUIController::System1View);
    fields.Add("System2View", &ShipUIController::System2View);
    fields.Add("DamageIndicator", &ShipUIController::DamageIndicator);
    fields.Add("NetworkBack", &ShipUIController::NetworkBack);
    fields.Add("NetworkShieldView", &ShipUIController::NetworkShieldView);
    fields.Add("NetworkHpView", &ShipUIController::NetworkHpView);
    fields.Add("HotseatBarOffset", &ShipUIController::HotseatBarOffset);
    fields.Add("NetworkBackOffset", &ShipUIController::NetworkBackOffset);
}

void ShipUIController::OnCreate() {
    // Gathered once, so a tweener that is added to the object later is not played by Show or Hide.
    _tweens = Object().GetAll<Tweener>();
    SignalProvider::ShowLevelendDialogSignal().AddListener(this, [this](const auto&) { Hide(); });
}

// Meant for one call per controller: MoveToCorner mirrors bars from where they stand, so a second
// call with the same right or top corner would mirror them back.
void ShipUIController::SetShip(Ref<Ship> ship, Mode mode) {
    CurrentShip = ship;
    CurrentMode = mode;
    for (const auto& bar : MainBars()) bar->Initialize(ship);
    DamageIndicator->Initialize(ship);

    // True for Single and the four hotseat modes, which come before Network2 in the enum.
    if (mode < Network2) {
        NetworkHpView->Disable();
        NetworkShieldView->Disable();
        NetworkBack->SetActive(false);
    } else {
        // Disable has to follow Initialize, since it removes the listeners that Initialize added.
        // The other way round, the hidden bars would stay subscribed to the ship.
        for (const auto& bar : MainBars()) bar->Disable();
        DamageIndicator->Disable();
        SecondAnchor->Object().SetActive(false);
        NetworkHpView->Initialize(ship);
        NetworkShieldView->Initialize(ship);
    }
    Reposition(mode);
}

// Hide, unlike Disable, leaves the listeners in place, so a bar is still bound to the ship when
// one of the Show methods brings it back.
void ShipUIController::HideElements() {
    for (const auto& bar : MainBars()) bar->Hide();
}

void ShipUIController::ShowArmor() { HpView->Show(); }
void ShipUIController::ShowShield() { ShieldView->Show(); }
void ShipUIController::ShowReactor() { EnergyView->Show(); }
void ShipUIController::ShowSystem1() { System1View->Show(); }
void ShipUIController::ShowSystem2() { System2View->Show(); }
void ShipUIController::ShowOverheat() { OverheatView->Show(); }

// The bars that SetShip and HideElements treat alike. The network pair is kept out, because it is
// used in their place.
std::array<Ref<ShipBarBaseView>, 6> ShipUIController::MainBars() const {
    return {EnergyView, OverheatView, ShieldView, HpView, System1View, System2View};
}

void ShipUIController::PlayTweens(bool forward) {
    for (const auto& tween : _tweens) tween->Play(forward);
}

void ShipUIController::Reposition(Mode mode) {
    // Relies on the hotseat values being adjacent, with the two top corners last. HotseatTopLeft,
    // for example, gives right = false and top = true. Single and Network2 match no branch and
    // keep the layout they were built with.
    if (mode >= HotseatBotLeft && mode <= HotseatTopRight) {
        MoveToCorner(mode == HotseatBotRight || mode == HotseatTopRight, mode >= HotseatTopLeft);
    }
    // With the default offset of 70, the panel's y is 70 for Network3 and 140 for Network4.
    if (mode == Network3) Utils::SetLocalPositionY(*NetworkBack, NetworkBackOffset);
    if (mode == Network4) Utils::SetLocalPositionY(*NetworkBack, 2 * NetworkBackOffset);
}

void ShipUIController::MoveToCorner(bool right, bool top) {
    using enum AnchorSide;
    MainAnchor->Side = SecondAnchor->Side = top ? (right ? TopRight : TopLeft) : (right ? BottomRight : BottomLeft);

    SceneObject& back = BarsBack->Object();
    // The height keeps its size and only changes sign for a top corner: with an offset of 500 and
    // a height of 30, the top right corner gives {-500, -30}.
    const float height = back.LocalPosition().y;
    back.SetLocalPosition({right ? -HotseatBarOffset : HotseatBarOffset, top ? -height : height});
    if (top) BarsBack->FlipY = true;

    // These four are placed to one side and have to be mirrored singly. ShieldView and HpView keep
    // their local positions.
    for (const auto& bar : {EnergyView, OverheatView, System1View, System2View}) {
        if (right) bar->FlipX();
        if (top) bar->FlipY();
    }
}

}  // namespace Korvane
