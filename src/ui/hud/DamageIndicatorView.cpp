/*
 * Watches a ship's health and shield and raises an alarm when either falls through its threshold.
 * The last value of each is kept, so one fall gives one warning, and the next needs a recovery
 * first. Both alarms share one sprite and one tween, so the newer flash replaces the older.
 */
#include "ui/hud/DamageIndicatorView.h"

#include "combat/equipment/EquipmentShield.h"
#include "combat/ship/Ship.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {
namespace {

/// Remembers `value`, and tells whether this very change took it below the threshold.
bool DropsBelow(float threshold, float value, float& last) {
    // The exchange stands first so that the value is stored on every call, warning or not. With a
    // threshold of 30, going from 40 to 20 warns, 20 to 10 does not, and only after reaching 30
    // again can a fall warn anew. The stored value starts at 0, so a first reading below a
    // positive threshold stays silent.
    return std::exchange(last, value) >= threshold && value < threshold;
}

}  // namespace

void DamageIndicatorView::Describe(Fields<DamageIndicatorView>& fields) {
    fields.Add("TargetSprite", &DamageIndicatorView::TargetSprite);
    fields.Add("ShieldColor", &DamageIndicatorView::ShieldColor);
    fields.Add("HpColor", &DamageIndicatorView::HpColor);
    fields.Add("ShieldThreshold", &DamageIndicatorView::ShieldThreshold);
    fields.Add("HpThreshold", &DamageIndicatorView::HpThreshold);
    fields.Add("ShieldSound", &DamageIndicatorView::ShieldSound);
    fields.Add("HpSound", &DamageIndicatorView::HpSound);
}

void DamageIndicatorView::Initialize(Ref<Ship> ship) {
    _ship = ship;
    ship->OnHealthChangeSignal.AddListener(this, &DamageIndicatorView::OnHealthChanged);
    // A ship may have no shield; then the shield handler is never joined, and it can rely on there
    // being one.
    if (const auto shield = ship->Shield()) {
        shield->OnValueChangedSignal.AddListener(this, &DamageIndicatorView::OnShieldChanged);
    }
}

void DamageIndicatorView::OnShieldChanged(float value) {
    // The threshold is worked out on each change, so it follows the shield's current ratio.
    const float threshold = _ship->Shield()->BlockRatio() * ShieldThreshold;
    if (DropsBelow(threshold, value, _cachedShieldValue)) Warn(ShieldColor, ShieldSound);
}

void DamageIndicatorView::OnHealthChanged(float value) {
    if (DropsBelow(_ship->MaxHealth * HpThreshold, value, _cachedHpValue)) Warn(HpColor, HpSound);
}

void DamageIndicatorView::Warn(Color color, Ref<AudioClip> sound) {
    Show(color);
    SoundPlayer::Instance()->PlayUISound(sound);
}

void DamageIndicatorView::Show(Color color) {
    // A flash still running would go on writing the tint, and its end would switch the sprite off
    // under the new one.
    if (_flash) _flash->Destroy();
    TargetSprite->SetEnabled(true);
    // The tint starts clear and rises to the colour's own alpha, so a colour with alpha 0.5 never
    // flashes stronger than that.
    TargetSprite->Tint = color.WithAlpha(0);
    _flash = Tween::Start(this, 0.25f)
                 .Drive([this, color](float share) { TargetSprite->Tint.a = color.a * share; })
                 .SetIterations(13, Loop::PingPong)
                 .OnComplete([this] { TargetSprite->SetEnabled(false); });
}

}  // namespace Korvane
