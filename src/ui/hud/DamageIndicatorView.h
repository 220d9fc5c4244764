#pragma once

#include "core/Prelude.h"

namespace Engine {
class AudioClip;
class Picture;
class Tween;
}  // namespace Engine

namespace Korvane {

class Ship;

/// Flashes the edges of the screen and sounds an alarm when the shield or the health drops below a share of its
/// maximum.
class DamageIndicatorView : public Component {
public:
    static void Describe(Fields<DamageIndicatorView>& fields);

    void Initialize(Ref<Ship> ship);
    void Show(Color color);
    void Disable() { Object().SetActive(false); }

    Ref<Picture> TargetSprite;
    Color ShieldColor;
    Color HpColor;
    float ShieldThreshold = 0.3f;
    float HpThreshold = 0.15f;
    Ref<AudioClip> ShieldSound;
    Ref<AudioClip> HpSound;

private:
    void OnShieldChanged(float value);
    void OnHealthChanged(float value);
    void Warn(Color color, Ref<AudioClip> sound);

    float _cachedShieldValue = 0;
    float _cachedHpValue = 0;
    Ref<Ship> _ship;
    Ref<Tween> _flash;
};

}  // namespace Korvane
