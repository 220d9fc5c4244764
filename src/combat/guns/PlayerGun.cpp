/*
 * Ties the gun to a ship. The owner is found among the parents or, failing that, as the nearest
 * player ship; its reactor is checked when fire begins and charged at each launch, and loot events
 * add bullets. Launch replaces the plain one: FormProjectileData fixes the position and direction
 * of each projectile, SpawnProjectile makes them, and SpawnLater puts to sleep those that must
 * wait their turn. Subclasses can step in at each of these stages except the last.
 */
#include "combat/guns/PlayerGun.h"

#include "combat/beams/ContinuousRailgun.h"
#include "combat/equipment/EquipmentReactor.h"
#include "combat/loot/LootShipSystem.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/ship/Ship.h"
#include "combat/ship/ShipController.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/UserSettings.h"
#include "engine/audio/AudioSource.h"
#include "flow/level/GameController.h"
#include "flow/level/SceneController.h"

namespace Korvane {

void PlayerGun::Describe(Fields<PlayerGun>& fields) {
    fields.Include<Gun>();
    fields.Add("_spawnBulletInScrollableBackground", &PlayerGun::_spawnBulletInScrollableBackground);
    fields.Add("SpawnOverMouse", &PlayerGun::SpawnOverMouse);
    fields.Add("EnergyRequirements", &PlayerGun::EnergyRequirements);
    fields.Add("Mode", &PlayerGun::Mode);
    fields.Add("KeepLocalSpace", &PlayerGun::KeepLocalSpace);
}

void PlayerGun::Initialize() {
    Gun::Initialize();
    Owner = Object().GetInParents<Ship>();
}

void PlayerGun::OnStart() {
    // Reached by a gun that has no Ship above it. If there is no level either, the gun stays
    // without owner, Controller and loot events.
    if (const auto level = GameController::Existing(); level && !Owner) {
        Owner = level->GetNearestPlayerShip(Object().Position());
    }
    if (!Owner) return;

    EventManager::Instance()->AddListener(EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT, this);
    Controller = Owner->Object().Get<ShipController>();
    StartRoutine(AnnounceToHud());
}

Routine PlayerGun::AnnounceToHud() {
    // Waiting a frame lets listeners that start in the same frame as the gun register before the
    // notification goes out.
    co_await NextFrame();
    EventManager::Instance()->PostNotification(
        EVENT_TYPE::UI_INIT_SUPER_WEAPON, this,
        EventParam::List(SystemType(), DefaultCountBullets(), MaxCountBullets()));
}

void PlayerGun::OnEvent(EVENT_TYPE eventType, Ref<Component>, const EventParam& param) {
    if (eventType != EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT) return;
    // Loot for another system is ignored, so each gun takes only bullets of its own type.
    const auto loot = param.AsRef<LootShipSystem>();
    if (loot && loot->SystemType() == SystemType()) SetCountBullets(CountBullets() + loot->Count());
}

Ref<EquipmentReactor> PlayerGun::OwnerReactor() const { return Owner ? Owner->Reactor() : nullptr; }

bool PlayerGun::OwnerHasEnergy() const {
    const auto reactor = OwnerReactor();
    // A gun that needs no energy passes even without an owner or reactor; one that needs some
    // fails without a reactor.
    return !IsEnergyBased() || (reactor && reactor->HasEnergy(EnergyRequirements));
}

void PlayerGun::SpendEnergy() {
    if (const auto reactor = OwnerReactor(); reactor && IsEnergyBased()) reactor->DecEnergy(EnergyRequirements);
}

Vec2 PlayerGun::GetAimWorldPos() const { return Controller->GetCursorWorldPosition(); }

void PlayerGun::OnFire() {
    if (OwnerHasEnergy()) return Gun::OnFire();
    // Fire has already set IsActive, so a refused gun signals once and does not try again until
    // HoldFire or Reset has cleared the flag.
    if (const auto reactor = OwnerReactor()) reactor->OnEnergyNotEnoughtSignal.Dispatch();
}

void PlayerGun::OnMakeShot() {
    Gun::OnMakeShot();
    // Sent after the bullet is spent, so a listener reading CountBullets gets the new count. With
    // a charger the projectiles have not been launched yet.
    EventManager::Instance()->PostNotification(EVENT_TYPE::PLAYER_GUN_SHOT, this, SystemType());
}

void PlayerGun::Launch(int projectileIdx) {
    if (!HasEntry(projectileIdx)) return;
    SpawnProjectile(FormProjectileData(projectileIdx));
    PlayShootSound();
    ShowSparkle(projectileIdx);
    ReportLaunch(Projectiles[projectileIdx]);
}

std::vector<PlayerGun::ProjectileSpawnData> PlayerGun::FormProjectileData(int projectileIdx) {
    const ProjectileData& entry = Projectiles.at(projectileIdx);
    // The lower bound matters: a negative Amount would turn into a huge unsigned size.
    std::vector<ProjectileSpawnData> records(std::max(entry.Amount, 0));
    for (ProjectileSpawnData& record : records) {
        record.Idx = projectileIdx;
        // Aiming at the cursor bypasses LocalSpawnPoint and the random spread, and it needs
        // Controller, which OnStart sets only for a gun with an owner.
        record.WorldPosition = SpawnOverMouse ? GetAimWorldPos() : entry.GetWorldSpawn(Object(), true);
        record.WorldDirection = entry.GetWorldDirection(Object(), true);
    }
    return records;
}

// By value, since a gun that allows only so many shots at once trims the list before handing it on; callers move it in.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
std::vector<Ref<ProjectileBase>> PlayerGun::SpawnProjectile(std::vector<ProjectileSpawnData> data) {
    // Paid once per entry launched, whatever its Amount. With EnergyRequirements of 5, an entry of
    // 3 projectiles costs 5, and a shot that launches two entries costs 10.
    SpendEnergy();

    std::vector<Ref<ProjectileBase>> projectiles;
    for (const ProjectileSpawnData& record : data) {
        const ProjectileData& entry = Projectiles.at(record.Idx);
        const auto object = Instantiate(entry.Prefab, record.WorldPosition);
        const auto projectile = object->Get<ProjectileBase>();

        // The list's size serves as the index within the salvo: a SpawnDelay of 0.1 and an Amount
        // of 3 give pauses of 0, 0.1 and 0.2.
        if (entry.SpawnDelay > 0)
            SpawnLater(projectile, record, entry.SpawnDelay * static_cast<float>(projectiles.size()));
        if (_spawnBulletInScrollableBackground) object->SetParent(SceneController::Instance()->ScrollableBackground());
        InitializeProjectile(*projectile, entry, record);
        // Comes after the background parent and overrides it. The exact local position also
        // replaces the spread or cursor position chosen earlier.
        if (KeepLocalSpace) {
            object->SetParent(Object());
            object->SetLocalPosition(entry.LocalSpawnPoint);
        }
        projectiles.push_back(projectile);
    }
    return projectiles;
}

void PlayerGun::SpawnLater(Ref<ProjectileBase> projectile, const ProjectileSpawnData& spawnData, float pause) {
    projectile->Object().SetActive(false);
    CallAfter(pause, [this, projectile, spawnData] {
        // The projectile may have been destroyed during the pause.
        if (!projectile) return;
        // The rest of a salvo goes down with the ship.
        if (!Object().IsActiveInHierarchy()) return projectile->Dispose();

        // Looked up anew by index, since a reference kept through the pause would dangle if
        // Projectiles were reallocated.
        const ProjectileData& entry = Projectiles.at(spawnData.Idx);
        // Uses the gun's present position, so a salvo follows a moving ship, while the direction
        // remains the one picked at launch.
        projectile->Object().SetPosition(Object().Position() + entry.LocalSpawnPoint);
        projectile->Object().SetActive(true);
        // SpawnProjectile has already initialised this projectile once, so an override of
        // InitializeProjectile must tolerate a second run.
        InitializeProjectile(*projectile, entry, spawnData);
    });
}

void PlayerGun::InitializeProjectile(ProjectileBase& projectile, const ProjectileData& projectileData,
                                     const ProjectileSpawnData& spawnData) {
    const Vec2 direction = spawnData.WorldDirection;
    projectile.Initialize(projectileData.Damage, direction, direction * projectileData.Speed, projectileData.Speed);
}

void PlayerGun::PlayShootSound() {
    Gun::PlayShootSound();
    // Has to follow the base call, which writes Volume for each shot. The main weapon's own
    // setting then replaces the general one.
    if (Mode == ShootMode::Main) SoundSource->Volume = UserSettings::Instance().SoundMainWeaponVolume();
}

void PlayerGun::ReportLaunch(const ProjectileData& entry) const {
    if (!entry.Prefab) return;
    // Counts the full Amount at launch, including mines still waiting out their SpawnDelay.
    if (SystemType() == ShipSystemsType::Mines) Achiever().ReportPutMines(entry.Amount);
    if (entry.Prefab->Root().Get<MegaBeam>()) Achiever().ReportMegaBeamCreated();
}

}  // namespace Korvane
