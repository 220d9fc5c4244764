#pragma once

#include <vector>

#include "combat/guns/Gun.h"
#include "combat/ship/ShootMode.h"
#include "core/events/EventManager.h"

namespace Korvane {

class EquipmentReactor;
class ProjectileBase;
class Ship;
class ShipController;

/// A gun of the player's ship: it draws on the reactor, is refilled by loot and keeps the HUD informed.
class PlayerGun : public Gun, public IListener {
public:
    /// One projectile that is about to be made.
    struct ProjectileSpawnData {
        int Idx = 0;
        Vec2 WorldPosition{0, 0};
        Vec2 WorldDirection{0, 0};
        Ref<SceneObject> Target;
    };

    static void Describe(Fields<PlayerGun>& fields);

    using Gun::Initialize;
    void Initialize() override;
    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

    bool IsAvailable() const { return !IsCooldown() && OwnerHasEnergy(); }
    bool IsEnergyBased() const { return EnergyRequirements > 0; }
    bool OwnerHasEnergy() const;
    Vec2 GetAimWorldPos() const;

    bool SpawnOverMouse = false;
    /// What one launch takes from the reactor.
    float EnergyRequirements = 0;
    ShootMode Mode = ShootMode::Main;
    /// Projectiles hang on the gun and move with it.
    bool KeepLocalSpace = false;

    Ref<Ship> Owner;
    Ref<ShipController> Controller;

protected:
    void OnStart() override;

    void OnFire() override;
    void OnMakeShot() override;
    void Launch(int projectileIdx) override;
    void PlayShootSound() override;

    virtual std::vector<ProjectileSpawnData> FormProjectileData(int projectileIdx);
    virtual std::vector<Ref<ProjectileBase>> SpawnProjectile(std::vector<ProjectileSpawnData> data);
    virtual void InitializeProjectile(ProjectileBase& projectile, const ProjectileData& projectileData,
                                      const ProjectileSpawnData& spawnData);

    Ref<EquipmentReactor> OwnerReactor() const;
    /// Pays for one launch if the reactor can.
    void SpendEnergy();

private:
    Routine AnnounceToHud();
    void SpawnLater(Ref<ProjectileBase> projectile, const ProjectileSpawnData& spawnData, float pause);
    void ReportLaunch(const ProjectileData& entry) const;

    bool _spawnBulletInScrollableBackground = false;
};

}  // namespace Korvane
