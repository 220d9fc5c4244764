/*
 * Turns orders into motion and gunfire. TransmitMove and TransmitSlowDown only record a state and
 * a direction, which OnPhysicsStep applies to the body at its next step. Fire and StopFire choose
 * from Guns by system type, so one order can reach several guns. Touching an enemy leads to Hit,
 * and sinking below the screen leads to Kill.
 */
#include "combat/ship/Ship.h"

#include "combat/enemies/EnemyBase.h"
#include "combat/equipment/EquipmentEngine.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/equipment/InitializeShipEquipmentCommand.h"
#include "combat/guns/PlayerGun.h"
#include "combat/loot/LootShipSystem.h"
#include "combat/ship/ShipController.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/GameSettings.h"
#include "core/utils/Utils.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "flow/camera/CameraController.h"
#include "flow/level/GameController.h"

namespace Korvane {

namespace {

/// The tutorial shows off a fully fitted ship, whatever the player owns.
constexpr std::array TutorialEquipment{5, 10, 40, 39, 22, 81, 68, 70};

/// A ship that is pushed this many pixels below the screen is lost.
constexpr float LostBelowScreen = 50;

}  // namespace

void Ship::Describe(Fields<Ship>& fields) {
    fields.Include<Shooter>();
    fields.Add("_extraObjectsToDeactivate", &Ship::_extraObjectsToDeactivate);
    fields.Add("_dontFire", &Ship::_dontFire);
    fields.Add("LocalAudioSource", &Ship::LocalAudioSource);
    fields.Add("Velocity", &Ship::Velocity);
    fields.Add("MaxSpeed", &Ship::MaxSpeed);
    fields.Add("SoundListener", &Ship::SoundListener);
    fields.Add("Explosion", &Ship::Explosion);
    fields.Add("HotseatPlayerId", &Ship::HotseatPlayerId);
    fields.Add("_reviveData", &Ship::_reviveData);
    fields.Add("_defaultScale", &Ship::_defaultScale);
}

void Ship::OnCreate() {
    Shooter::OnCreate();
    _collider = CachedCollider();
}

void Ship::OnStart() {
    Shooter::OnStart();
    InitializeShipEquipmentCommand(this, EquippedIds()).Execute();
    // Looked up once, after the equipment command has run. A gun registered later can fire, but
    // GetSystem will not return it.
    _alternativeGuns = {FirstGunOf(ShootMode::Alternative1), FirstGunOf(ShootMode::Alternative2)};

    _controller = Object().Get<ShipController>();
    _controller->InitProfile();
    GameController::Instance()->RegisterPlayer(this);

    const auto events = EventManager::Instance();
    // Posted last, so that listeners get a ship that is already equipped, has its controller and
    // is registered with the game.
    events->PostNotification(EVENT_TYPE::PLAYER_SHIP_CREATED, this, this);
    events->AddListener(EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT, this);
    events->AddListener(EVENT_TYPE::PAUSE_REQUEST, this);
}

std::vector<int> Ship::EquippedIds() const {
    if (Utils::IsTutorial()) return {TutorialEquipment.begin(), TutorialEquipment.end()};

    auto& player = Service<PlayerDataFasade>();
    // The player is selected before the equipment is read, and stays selected after this call.
    player.SetCurrentPlayerIndex(HotseatPlayerId);
    return {player.GetEquipped().begin(), player.GetEquipped().end()};
}

void Ship::OnPhysicsStep() {
    // Stop is repeated on each step while the ship is locked or slowing, whereas Stopped leaves
    // the body's velocity alone.
    switch (State) {
        case ShipState::Locked:
        case ShipState::Slowing: Stop(); break;
        case ShipState::Moving: AddVelocity(MoveDirection); break;
        case ShipState::Stopped: break;
    }
    // With its collider off, the ship may leave the screen at the bottom and live, for instance
    // when a script flies it out.
    if (_collider->IsEnabled() && IsBelowScreen()) Kill();
}

bool Ship::IsBelowScreen() const {
    const auto view = CameraController::Instance();
    // Screen y falls below 0 under the bottom edge: at -40 the ship is still in play, at -60 it is
    // lost. Without a camera controller nothing counts as below.
    return view && view->Camera()->WorldToScreen(Object().Position()).y < -LostBelowScreen;
}

void Ship::OnFrame() {
    if (_engine) _engine->SetSpeed(Share(Length(CachedRigidbody()->Velocity), MaxSpeed));
}

void Ship::OnTriggerEnter(Collider& other) {
    // The shields show their effect for whatever enters the trigger, not just for enemies.
    for (const auto& shield : {_shield, _energyShield}) {
        if (shield) shield->ShowDamageEffect(other.Object().Position());
    }
    if (const auto enemy = other.Object().Get<EnemyBase>()) {
        Achiever().ReportRamEnemy();
        Hit(enemy->DamageOnPlayerContact);
        // The ram kills the enemy even when the ship is immune and takes no damage itself.
        if (!enemy->SurvivesRam) enemy->Kill();
    }
}

void Ship::OnEvent(EVENT_TYPE eventType, Ref<Component>, const EventParam& param) {
    if (eventType == EVENT_TYPE::PAUSE_REQUEST) StopFireAll();
    if (eventType == EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT) {
        if (const auto loot = param.AsRef<LootShipSystem>()) GainLives(*loot);
    }
}

void Ship::TransmitMove(Vec2 moveDirection, bool fromPlayer) {
    // An order that does not come from the player gets through and overwrites State, which also
    // ends the lock.
    if (IsLocked() && fromPlayer) return;
    MoveDirection = moveDirection;
    State = ShipState::Moving;
}

void Ship::TransmitSlowDown(bool fromPlayer) {
    if (IsLocked() && fromPlayer) return;
    MoveDirection = {0, 0};
    State = ShipState::Slowing;
}

void Ship::Lock() {
    State = ShipState::Locked;
    Stop();
}

void Ship::AddVelocity(Vec2 moveDirection) {
    // With a step of 0.02 s and a gain of 5, a steering vector of length 8 gives a speed of 0.8;
    // one of length 20 would give 2 and is cut to a MaxSpeed of 1.
    SetBodyVelocity(ClampLength(moveDirection * (Time::FixedDelta * Velocity), MaxSpeed));
}

void Ship::ActivateCollider() { _collider->SetEnabled(true); }

void Ship::DeactivateCollider() { _collider->SetEnabled(false); }

void Ship::DeactivateExtraObjects() {
    for (const auto& object : _extraObjectsToDeactivate) object->SetActive(false);
}

void Ship::SetActive(bool isActive) {
    // Guns are stopped on both switching on and switching off, so a revived ship starts with its
    // triggers released.
    StopFireAll();
    // The ear stays behind, so that the battle can still be heard.
    if (SoundListener) {
        SoundListener->Object().SetParent(nullptr);
        SoundListener->Object().SetPosition({0, 0});
    }
    Object().SetActive(isActive);
}

void Ship::Fire(ShootMode mode) {
    // This is the only place where the ban is checked. FireMainWeapons, GunsFiring and the calls
    // built on them go past it, so their callers must ask DontFire themselves. StopFire ignores
    // the ban, so guns can still be silenced under it.
    if (_dontFire) return;
    if (mode == ShootMode::Main) FireMainWeapons();
    if (mode == ShootMode::Lighting) FireLighting();
    if (mode == ShootMode::Ray) FireRay();
    if (mode == ShootMode::EnergyBomb) FireEnergyBomb();
    if (mode == ShootMode::Mines) FireMines();
    if (mode == ShootMode::EnergyShield) FireEnergyShield();
}

void Ship::StopFire(ShootMode mode) {
    if (mode == ShootMode::Main) StopFireMainWeapons();
    if (mode == ShootMode::Lighting) StopFireLighting();
    if (mode == ShootMode::Ray) StopFireRay();
    if (mode == ShootMode::EnergyBomb) StopFireEnergyBomb();
    if (mode == ShootMode::Mines) StopFireMines();
}

void Ship::StopFireAll() {
    StopFireMainWeapons();
    StopFireLighting();
    StopFireRay();
    StopFireEnergyBomb();
    StopFireMines();
}

// Relies on the order of ShipSystemsType: whatever is declared up to and including PlasmaGun obeys
// the main trigger. A new type inserted before it becomes a main weapon.
bool Ship::IsMainWeapon(const GunBase& gun) { return gun.SystemType() <= ShipSystemsType::PlasmaGun; }

void Ship::FireMainWeapons() {
    for (const auto& gun : Guns) {
        if (gun && IsMainWeapon(*gun)) gun->Fire();
    }
}

void Ship::StopFireMainWeapons() {
    for (const auto& gun : Guns) {
        if (gun && IsMainWeapon(*gun)) gun->HoldFire();
    }
}

void Ship::GunsFiring(bool fire, ShipSystemsType type) {
    for (const auto& gun : Guns) {
        if (gun && gun->SystemType() == type) fire ? gun->Fire() : gun->HoldFire();
    }
}

void Ship::FireEnergyShield() {
    if (_energyShield) _energyShield->TryToStart();
}

// Reaching the limit exactly already counts as overheated.
bool Ship::IsOverheated() const { return Overheat >= GameSettings::OverheatLimit; }

void Ship::RegisterGun(Ref<GunBase> gun) {
    AddGun(gun);
    gun->Initialize();
}

Ref<GunBase> Ship::FirstGunOf(ShootMode mode) const {
    const auto found = std::ranges::find(Guns, mode, [](const Ref<GunBase>& gun) { return gun.As<PlayerGun>()->Mode; });
    return found == Guns.end() ? nullptr : *found;
}

Ref<GunBase> Ship::GetSystem(ShootMode mode) const {
    if (mode == ShootMode::Alternative1) return _alternativeGuns[0];
    if (mode == ShootMode::Alternative2) return _alternativeGuns[1];
    return nullptr;
}

}  // namespace Korvane
