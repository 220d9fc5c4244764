#pragma once

#include <array>
#include <vector>

#include "combat/health/Shooter.h"
#include "combat/ship/ShootMode.h"
#include "core/events/EventManager.h"
#include "core/records/ShipSystemsType.h"
#include "core/settings/GameDifficulty.h"

namespace Engine {
class AudioListener;
class AudioSource;
}  // namespace Engine

namespace Korvane {

class EquipmentEngine;
class EquipmentReactor;
class EquipmentShield;
class LootShipSystem;
class ShipController;

/// The player's ship. It fits itself out when it starts, and is switched off, never destroyed, when it dies.
class Ship : public Shooter, public IListener {
public:
    enum class ShipState { Stopped, Moving, Slowing, Locked };

    struct PercentPerDifficulty {
        static void Describe(Fields<PercentPerDifficulty>& fields);

        GameDifficulty Difficulty = GameDifficulty::Normal;
        /// 1 is full health.
        float HealthPercent = 1;
    };

    struct ReviveData {
        static void Describe(Fields<ReviveData>& fields);

        int Lives = 0;
        std::vector<PercentPerDifficulty> Percents;
        /// Seconds from the death to the warp.
        float Delay = 0;
        Ref<Template> SpawnOnDestruction;
    };

    static void Describe(Fields<Ship>& fields);
    static GameDifficulty DifficultyLevel();

    /// A locked ship heeds these two only when they do not come from the player.
    void TransmitMove(Vec2 moveDirection, bool fromPlayer);
    void TransmitSlowDown(bool fromPlayer);
    void TransmitLookAt(Vec2 worldPos) { LookDirection = worldPos; }
    void Lock();
    void Unlock() { State = ShipState::Slowing; }
    bool IsLocked() const { return State == ShipState::Locked; }
    bool IsMoving() const { return State == ShipState::Moving; }
    /// Sets the velocity for this steering vector; nothing is added up.
    void AddVelocity(Vec2 moveDirection) override;

    void ActivateCollider();
    void DeactivateCollider();
    void DeactivateExtraObjects();
    void SetActive(bool isActive);

    bool DontFire() const { return _dontFire; }
    void SetDontFire(bool dontFire) { _dontFire = dontFire; }
    void Fire(ShootMode mode);
    void StopFire(ShootMode mode);
    void StopFireAll();
    void GunsFiring(bool fire, ShipSystemsType type);
    /// The main gun, the rockets and the plasma gun: what the main trigger fires.
    static bool IsMainWeapon(const GunBase& gun);
    void FireMainWeapons();
    void StopFireMainWeapons();
    void FireLighting() { GunsFiring(true, ShipSystemsType::Lighting); }
    void StopFireLighting() { GunsFiring(false, ShipSystemsType::Lighting); }
    void FireRay() { GunsFiring(true, ShipSystemsType::Ray); }
    void StopFireRay() { GunsFiring(false, ShipSystemsType::Ray); }
    void FireEnergyBomb() { GunsFiring(true, ShipSystemsType::EnergyBomb); }
    void StopFireEnergyBomb() { GunsFiring(false, ShipSystemsType::EnergyBomb); }
    void FireMines() { GunsFiring(true, ShipSystemsType::Mines); }
    void StopFireMines() { GunsFiring(false, ShipSystemsType::Mines); }
    void FireEnergyShield();
    bool IsOverheated() const;

    void RegisterGun(Ref<GunBase> gun);
    /// The first gun of an alternative mode, or null.
    Ref<GunBase> GetSystem(ShootMode mode) const;

    Ref<ShipController> Controller() const { return _controller; }
    /// The fitted shield item, or else the energy shield, whose capacity is 0.
    Ref<EquipmentShield> Shield() const { return _shield ? _shield : _energyShield; }
    /// The bought system, whose charges make the ship immune for a while.
    Ref<EquipmentShield> EnergyShield() const { return _energyShield; }
    Ref<EquipmentReactor> Reactor() const { return _reactor; }
    Ref<EquipmentEngine> Engine() const { return _engine; }
    void SetShield(Ref<EquipmentShield> shield) { _shield = shield; }
    void SetEnergyShield(Ref<EquipmentShield> shield) { _energyShield = shield; }
    void SetReactor(Ref<EquipmentReactor> reactor) { _reactor = reactor; }
    void SetEngine(Ref<EquipmentEngine> engine) { _engine = engine; }

    /// `damage` is before the difficulty's factor.
    void Hit(float damage) override;
    void Kill() override;
    /// Switches the ship off and announces that it is lost for good.
    void Dispose() override;
    bool IsHittedByEnemy() const { return _isHittedByEnemy; }

    /// Immunities overlap, so each one that is granted must be withdrawn. Death withdraws them all.
    void GrantImmunity();
    void WithdrawImmunity();

    int Lives() const { return _reviveData.Lives; }
    void SetLives(int value) { _reviveData.Lives = value; }
    bool CanRevive() const;

    /// Adds the whole of `MaxHealth` over that many seconds.
    void Repair(float duration) { StartRoutine(RepairRoutined(duration)); }
    Routine RepairRoutined(float duration);

    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

    Ref<AudioSource> LocalAudioSource;
    /// The steering gain: each physics step flies at `MoveDirection` times the step's length times this.
    float Velocity = 5;
    float MaxSpeed = 1;
    Vec2 MoveDirection{0, 0};
    ShipState State = ShipState::Stopped;
    Ref<AudioListener> SoundListener;
    Ref<Template> Explosion;
    Vec2 LookDirection{0, 1};
    float Overheat = 0;
    int HotseatPlayerId = 0;

    Signal<float> OnOverheatChangeSignal;
    /// Carries the damage as dealt, even while the ship is immune.
    Signal<float> OnHitTakenSignal;
    Signal<> OnRevivedSignal;
    Signal<> OnAddLivesSignal;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<int> EquippedIds() const;
    Ref<GunBase> FirstGunOf(ShootMode mode) const;
    bool IsBelowScreen() const;

    void StartRevive();
    void Revive();
    float ReviveHealthShare() const;
    Routine StayImmuneAfterRevive();
    void GainLives(const LootShipSystem& loot);

    std::vector<Ref<SceneObject>> _extraObjectsToDeactivate;
    bool _dontFire = false;
    ReviveData _reviveData;
    Vec2 _defaultScale{0.6f, 0.6f};

    Ref<ShipController> _controller;
    Ref<EquipmentShield> _shield;
    Ref<EquipmentShield> _energyShield;
    Ref<EquipmentReactor> _reactor;
    Ref<EquipmentEngine> _engine;
    std::array<Ref<GunBase>, 2> _alternativeGuns;
    Ref<Collider> _collider;
    int _immunities = 0;
    bool _isHittedByEnemy = false;
};

}  // namespace Korvane
