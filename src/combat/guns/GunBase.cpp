/*
 * Drives the firing cycle. Fire marks the gun active and starts ShootTimer, each period of which
 * ends in MakeShot; that checks whether a shot is allowed, spends a bullet, and launches at once
 * or through the charger. When a cartridge runs out, _activeTimer takes over for the pause and
 * then hands back to ShootTimer. HoldFire just clears IsActive, and the next MakeShot stops the
 * timer.
 */
#include "combat/guns/GunBase.h"

#include "combat/guns/Charger.h"
#include "combat/guns/Recharger.h"
#include "core/settings/UserSettings.h"
#include "core/timers/TimerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void GunBase::Describe(Fields<GunBase>& fields) {
    fields.Add("_systemType", &GunBase::_systemType);
    fields.Add("StartShootDelay", &GunBase::StartShootDelay);
    fields.Add("ShootDelay", &GunBase::ShootDelay);
    fields.Add("ShootDuration", &GunBase::ShootDuration);
    fields.Add("GunCartridge", &GunBase::GunCartridge);
    fields.Add("Projectiles", &GunBase::Projectiles);
    fields.Add("ShootSound", &GunBase::ShootSound);
    fields.Add("AutoFire", &GunBase::AutoFire);
    fields.Add("_defaultCountBullets", &GunBase::_defaultCountBullets);
    fields.Add("_endlessBullets", &GunBase::_endlessBullets);
    fields.Handler("Fire", &GunBase::Fire);
    fields.Handler("HoldFire", &GunBase::HoldFire);
}

void GunBase::OnCreate() {
    SoundSource = Object().GetOrAdd<AudioSource>();
    // Read once, before any shot, because PlayShootSound overwrites Volume; reading it later would
    // apply the user's setting twice.
    _baseSoundVolume = SoundSource->Volume;
    _charger = GetCharger();
    _recharger = GetRecharger();
    Initialize();
    // Not a routine: a gun that is switched off during the delay must still be able to shoot later.
    CallAfter(StartShootDelay, [this] { _startShoot = true; });
}

void GunBase::OnDestroy() { DisposeTimers(); }

// The first kind found wins, in this order. With none the result is null, and OnMakeShot launches
// without a charge-up.
Ref<Charger> GunBase::GetCharger() const {
    if (const auto charger = Object().Get<GunCharger>()) return charger;
    if (const auto charger = Object().Get<BeamCharger>()) return charger;
    return Object().Get<OpacityCharger>();
}

Ref<RechargerBase> GunBase::GetRecharger() const { return Object().Get<RechargerBase>(); }

void GunBase::Initialize() {
    // A second call must not get further: it would refill the gun and replace timers that had not
    // been disposed of.
    if (std::exchange(_initialized, true)) return;
    _curretnGunCartridge = GunCartridge;
    _countBullets = _defaultCountBullets;
    MakeTimers();
    if (AutoFire) Fire();
}

void GunBase::Reset() {
    if (!_initialized) return Initialize();
    _curretnGunCartridge = GunCartridge;
    DisposeTimers();
    MakeTimers();
    // Fire refuses a gun that is already active, so the flag has to be cleared first. If fire is
    // locked, the gun stays inactive after the reset. Bullets are not refilled.
    IsActive = false;
    if (_charger) _charger->Reset();
    Fire();
}

void GunBase::MakeTimers() {
    ShootTimer = TimerManager::Create({this, &GunBase::OnShootTimer}, ShootDelay, false, true);
    ShootTimer->OnTickTimer = {this, [this](DummyTimer& timer) { OnCooldownTickTimer.Dispatch(timer); }};
    if (ShootDuration > 0)
        _activeTimer = TimerManager::Create({this, &GunBase::OnActiveFinished}, ShootDuration, false);
}

void GunBase::DisposeTimers() {
    // The member is emptied before Dispose, so IsCooldown and OnFire, which test ShootTimer, no
    // longer see the old timer.
    if (const auto timer = std::exchange(ShootTimer, nullptr)) timer->Dispose();
    if (const auto timer = std::exchange(_activeTimer, nullptr)) timer->Dispose();
}

bool GunBase::IsCooldown() const { return ShootTimer && ShootTimer->IsRunning(); }

void GunBase::Fire() {
    if (IsActive || IsFireLocked()) return;
    IsActive = true;
    OnFire();
}

void GunBase::OnFire() {
    if (!ShootTimer) return;
    // While the last period is still running the shot waits for it, so tapping is never faster than holding.
    if (!ShootTimer->IsRunning()) {
        ShootTimer->Restart();
        MakeShot();
    }
    if (_activeTimer) _activeTimer->Restart();
    OnCooldownNotReadySignal.Dispatch();
}

void GunBase::HoldFire() {
    if (!IsActive || IsFireLocked()) return;
    IsActive = false;
    OnHoldFire();
}

void GunBase::OnHoldFire() {
    if (SoundSource && SoundSource->Loop) SoundSource->Stop();
}

void GunBase::MakeShot() {
    // The timer is left running, so a gun told to fire during StartShootDelay makes its first shot
    // at the end of a later period without another Fire.
    if (!_startShoot) return;
    // This is where a held gun comes to rest. HoldFire leaves the timer running to the end of its
    // period, so IsCooldown stays true until then.
    if (!IsActive || !CanFire()) return ShootTimer->Stop();
    // A shot skipped here spends no bullet and leaves the cartridge as it was.
    if (_masterRenderer && !_masterRenderer->IsVisible()) return;

    OnMakeShot();
    if (GunCartridge > 1) --_curretnGunCartridge;
    // The last shot of a cartridge does not recharge here; OnActiveFinished does it after the
    // pause, because the recharger runs for one ShootDelay, the time then left until the next
    // shot.
    if (!_activeTimer || !IsGunCartridgeEmpty()) return Recharge();

    _curretnGunCartridge = GunCartridge;
    // With a GunCartridge of 3, a ShootDelay of 0.1 and a ShootDuration of 1, shots fall at 0, 0.1
    // and 0.2. The pause ends at 1.2 and the next shot comes at 1.3.
    ShootTimer->Stop();
    _activeTimer->Restart();
}

void GunBase::OnMakeShot() {
    // Spent when the charge begins, not when the projectile leaves. Under _endlessBullets the
    // count may drop below zero, which CanFire ignores.
    --_countBullets;
    if (_charger) {
        _charger->Charge({this, &GunBase::LaunchProjectiles});
    } else {
        LaunchProjectiles();
    }
}

void GunBase::OnActiveFinished() {
    // Fire was held during the pause, so ShootTimer stays stopped until the next Fire.
    if (!IsActive) return;
    ShootTimer->Restart();
    Recharge();
}

void GunBase::RestartRecharger() {
    if (_recharger) _recharger->Restart(ShootDelay);
}

void GunBase::Launch(int projectileIdx) {
    ShowSparkle(projectileIdx);
    OnProjectileLaunchSignal.Dispatch();
    PlayShootSound();
}

void GunBase::ShowSparkle(int projectileIdx) {
    if (HasEntry(projectileIdx)) Projectiles[projectileIdx].ShowSparkle();
}

void GunBase::PlayShootSound() {
    if (!SoundSource) SoundSource = Object().GetOrAdd<AudioSource>();
    SoundSource->Volume = GetSoundVolume();
    SoundSource->Stop();
    SoundSource->Clip = ShootSound;
    // A gun without a ShootSound still silences the clip that was playing.
    if (ShootSound) SoundSource->Play();
}

float GunBase::GetSoundVolume() const { return UserSettings::Instance().SoundVolume() * _baseSoundVolume; }

void GunBase::SetDamage(float dmg) {
    for (ProjectileData& entry : Projectiles) entry.Damage = dmg;
}

void GunBase::ApplyDamageMultiplier(float value) {
    for (ProjectileData& entry : Projectiles) entry.Damage *= value;
}

float GunBase::CalcDamageByDPS(float value) const {
    return Share(ShootDelay * value, static_cast<float>(Projectiles.size()));
}

void CommandGuns(std::span<const Ref<GunBase>> guns, void (GunBase::*command)()) {
    for (const auto& gun : guns) {
        // A call through a pointer to a virtual member still reaches the override of the gun's own
        // class.
        if (gun) (*gun.*command)();
    }
}

}  // namespace Korvane
