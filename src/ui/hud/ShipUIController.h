#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"

namespace Engine {
class Anchor;
class Picture;
class Tweener;
}  // namespace Engine

namespace Korvane {

class DamageIndicatorView;
class Ship;
class ShipBarBaseView;

/// The root of the HUD: binds the bars to the ship, lays them out, and slides away when the level is over.
class ShipUIController : public Component {
public:
    enum class Mode {
        Single,
        HotseatBotLeft,
        HotseatBotRight,
        HotseatTopLeft,
        HotseatTopRight,
        Network2,
        Network3,
        Network4
    };
    using enum Mode;

    static void Describe(Fields<ShipUIController>& fields);

    void SetShip(Ref<Ship> ship, Mode mode);
    void Show() { PlayTweens(true); }
    void Hide() { PlayTweens(false); }

    /// The tutorial hides the bars, and then reveals them one at a time.
    void HideElements();
    void ShowArmor();
    void ShowShield();
    void ShowReactor();
    void ShowSystem1();
    void ShowSystem2();
    void ShowOverheat();

    Ref<Anchor> MainAnchor;
    Ref<Anchor> SecondAnchor;
    Ref<Picture> BarsBack;
    Ref<ShipBarBaseView> EnergyView;
    Ref<ShipBarBaseView> OverheatView;
    Ref<ShipBarBaseView> ShieldView;
    Ref<ShipBarBaseView> HpView;
    Ref<ShipBarBaseView> System1View;
    Ref<ShipBarBaseView> System2View;
    Ref<DamageIndicatorView> DamageIndicator;

    /// The compact bars of the network layouts.
    Ref<SceneObject> NetworkBack;
    Ref<ShipBarBaseView> NetworkShieldView;
    Ref<ShipBarBaseView> NetworkHpView;

    float HotseatBarOffset = 500;
    float NetworkBackOffset = 70;

    Mode CurrentMode = Single;
    Ref<Ship> CurrentShip;

private:
    void OnCreate() override;

    std::array<Ref<ShipBarBaseView>, 6> MainBars() const;
    void PlayTweens(bool forward);
    void Reposition(Mode mode);
    void MoveToCorner(bool right, bool top);

    std::vector<Ref<Tweener>> _tweens;
};

}  // namespace Korvane
