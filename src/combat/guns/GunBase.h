#pragma once

#include <span>
#include <vector>

#include "combat/guns/ProjectileData.h"
#include "core/elements/SceneElementBase.h"
#include "core/records/ShipSystemsType.h"
#include "core/timers/DummyTimer.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Korvane {

class Charger;
class RechargerBase;

/// The firing cycle of every weapon: between `Fire` and `HoldFire` a looping timer makes a shot each `ShootDelay`.
class GunBase : public SceneElementBase {
public:
    static void Describe(Fields<GunBase>& fields);

    /// Makes the timers, the first time only.
    virtual void Initialize();
    /// From now on shots are skipped while that sprite is out of view.
    void Initialize(Ref<SpriteRenderer> masterRenderer) { _masterRenderer = masterRenderer; }
    /// Makes the timers anew, for a changed `ShootDelay`, and fires.
    virtual void Reset();

    virtual void Fire();
    virtual void HoldFire();
    /// Locks are counted. While locked, both `Fire` and `HoldFire` are refused.
    virtual void LockFire() { ++_fireLockCounter; }
    virtual void UnlockFire() { --_fireLockCounter; }
    bool IsFireLocked() const { return _fireLockCounter > 0; }
    virtual bool IsCooldown() const;
    bool CanFire() const { return _endlessBullets || _countBullets > 0; }
    bool IsGunCartridgeEmpty() const { return _curretnGunCartridge == 0; }
    void RestartRecharger();

    /// The first entry's.
    float GetDamage() const { return Projectiles.empty() ? 0 : Projectiles.front().Damage; }
    void SetDamage(float dmg);
    void SetDPS(float value) { SetDamage(CalcDamageByDPS(value)); }
    void ApplyDamageMultiplier(float value);
    /// The damage of one projectile that makes the gun deal `value` a second.
    virtual float CalcDamageByDPS(float value) const;

    ShipSystemsType SystemType() const { return _systemType; }
    void SetSystemType(ShipSystemsType type) { _systemType = type; }
    int CountBullets() const { return _countBullets; }
    void SetCountBullets(int count) { _countBullets = count; }
    int MaxCountBullets() const { return _maxCountBullets; }
    void SetMaxCountBullets(int count) { _maxCountBullets = count; }
    int DefaultCountBullets() const { return _defaultCountBullets; }
    /// Reloads the gun with that many, too.
    void SetDefaultCountBullets(int count) { _countBullets = _defaultCountBullets = count; }
    bool EndlessBullets() const { return _endlessBullets; }
    void SetEndlessBullets(bool endless) { _endlessBullets = endless; }
    Ref<Korvane::Charger> Charger() const { return _charger; }

    /// Counted from the gun's creation, not from `Fire`.
    float StartShootDelay = 0;
    float ShootDelay = 0.1f;
    /// The pause after each cartridge; 0 for continuous fire.
    float ShootDuration = 0;
    /// Shots between pauses. 0 pauses after every shot, 1 never.
    int GunCartridge = 0;
    std::vector<ProjectileData> Projectiles;
    Ref<AudioClip> ShootSound;
    bool AutoFire = false;
    bool IsActive = false;

    Signal<> OnProjectileLaunchSignal;
    /// Every frame while the shoot timer runs.
    Signal<DummyTimer&> OnCooldownTickTimer;
    Signal<> OnCooldownNotReadySignal;

    TimerPtr ShootTimer;
    Ref<AudioSource> SoundSource;

protected:
    GunBase() = default;

    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnFire();
    virtual void OnHoldFire();
    /// The end of each period of the shoot timer.
    virtual void OnShootTimer() { MakeShot(); }
    void MakeShot();
    /// Spends a bullet, then launches, after the charge-up if there is one.
    virtual void OnMakeShot();
    /// The end of the pause between cartridges.
    virtual void OnActiveFinished();
    virtual void Recharge() { RestartRecharger(); }

    virtual void LaunchProjectiles() {}
    /// The show of a launch: sparkle, signal and sound.
    virtual void Launch(int projectileIdx);
    virtual void ShowSparkle(int projectileIdx);
    virtual void PlayShootSound();
    virtual float GetSoundVolume() const;
    bool HasEntry(int projectileIdx) const { return projectileIdx >= 0 && projectileIdx < std::ssize(Projectiles); }

    virtual Ref<RechargerBase> GetRecharger() const;
    virtual Ref<Korvane::Charger> GetCharger() const;

    Ref<SpriteRenderer> _masterRenderer;
    TimerPtr _activeTimer;

private:
    void MakeTimers();
    void DisposeTimers();

    ShipSystemsType _systemType = ShipSystemsType::MainWeapon;
    int _countBullets = 0;
    int _maxCountBullets = 0;
    int _defaultCountBullets = 0;
    bool _endlessBullets = true;
    int _fireLockCounter = 0;
    int _curretnGunCartridge = 0;
    Ref<Korvane::Charger> _charger;
    Ref<RechargerBase> _recharger;
    float _baseSoundVolume = 1;
    bool _initialized = false;
    bool _startShoot = false;
};

/// Gives a command to those of the guns that still exist: one may sit on a part that has been shot off.
void CommandGuns(std::span<const Ref<GunBase>> guns, void (GunBase::*command)());

}  // namespace Korvane
