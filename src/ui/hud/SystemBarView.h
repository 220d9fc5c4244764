#pragma once

#include "combat/ship/ShootMode.h"
#include "ui/hud/ShipBarBaseView.h"

namespace Engine {
class Picture;
class Tweener;
}  // namespace Engine

namespace Korvane {

class DummyTimer;
class PlayerGun;

/// The cooldown of one of the two fitted systems. It is not there when the slot is empty.
class SystemBarView : public ShipBarBaseView {
public:
    static void Describe(Fields<SystemBarView>& fields);

    void Initialize(Ref<Ship> ship) override;
    void Deactivate() override;
    void Disable() override;

    Ref<Picture> Icon;
    /// Rests at its beginning while the system is ready.
    Ref<Tweener> ReadyIndicatorTween;
    ShootMode SystemMode = ShootMode::Alternative1;

private:
    void OnFrame() override;
    /// The fitted item's picture in place of the slot's mark.
    void ShowItemPicture();
    void OnCooldownTick(DummyTimer& timer);

    Ref<PlayerGun> _system;
    bool _wasAvailable = true;
};

}  // namespace Korvane
