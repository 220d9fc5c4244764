/*
 * Turns one entry of a gun into projectiles in the world. Launch spawns each projectile, works out
 * its direction and initialises it, while Spawn stops short of initialising for callers that do so
 * themselves. Position and direction are given relative to the firing object and converted on
 * every call, so the random spreads differ from one projectile to the next.
 */
#include "combat/guns/ProjectileData.h"

#include "combat/projectiles/ProjectileBase.h"
#include "combat/projectiles/Sparkle.h"
#include "core/utils/Utils.h"

namespace Korvane {

void ProjectileData::Describe(Fields<ProjectileData>& fields) {
    fields.Add("Prefab", &ProjectileData::Prefab);
    fields.Add("Amount", &ProjectileData::Amount);
    fields.Add("SpawnDelay", &ProjectileData::SpawnDelay);
    fields.Add("Speed", &ProjectileData::Speed);
    fields.Add("Damage", &ProjectileData::Damage);
    fields.Add("LocalDitrection", &ProjectileData::LocalDitrection);
    fields.Add("LocalSpawnPoint", &ProjectileData::LocalSpawnPoint);
    fields.Add("RandomDirection", &ProjectileData::RandomDirection);
    fields.Add("SpreadArc", &ProjectileData::SpreadArc);
    fields.Add("SpawnSpread", &ProjectileData::SpawnSpread);
    fields.Add("Sparkles", &ProjectileData::Sparkles);
    fields.Add("OverrideLayer", &ProjectileData::OverrideLayer);
    fields.Add("ProjectileLayer", &ProjectileData::ProjectileLayer);
    fields.Add("IgnoreOnCollide", &ProjectileData::IgnoreOnCollide);
}

Ref<SceneObject> ProjectileData::Spawn(const SceneObject& transf) const {
    const auto object = Instantiate(Prefab, GetWorldSpawn(transf, true));
    // ProjectileLayer is a bit mask, whereas SetLayer takes a single layer number, so the mask is
    // converted first.
    if (OverrideLayer) object->SetLayer(Utils::GetLayerNumber(static_cast<int>(ProjectileLayer.Bits)) - 1);
    if (IgnoreOnCollide) {
        if (const auto projectile = object->Get<ProjectileBase>()) projectile->IgnoreOnCollide = IgnoreOnCollide;
    }
    return object;
}

void ProjectileData::Launch(const SceneObject& transf) const {
    for (int i = 0; i < Amount; ++i) {
        // The result is used unchecked, so a Prefab launched this way must carry a ProjectileBase.
        const auto projectile = Spawn(transf)->Get<ProjectileBase>();
        const Vec2 direction = GetWorldDirection(transf, true);
        projectile->Initialize(Damage, direction, direction * Speed, Speed);
    }
}

Vec2 ProjectileData::GetWorldSpawn(const SceneObject& transf, bool applyModifications) const {
    const Vec2 point = transf.TransformPoint(LocalSpawnPoint);
    // The offset is added in world space, so the object's scale does not change the radius: a
    // SpawnSpread of 0.5 stays within 0.5 units of the point.
    return applyModifications && SpawnSpread > 0 ? point + Random::InsideUnitCircle() * SpawnSpread : point;
}

Vec2 ProjectileData::GetWorldDirection(const SceneObject& transf, bool applyModifications) const {
    // A random direction ignores LocalDitrection, SpreadArc and the object's rotation altogether.
    if (applyModifications && RandomDirection) return Normalized(Random::InsideUnitCircle());

    Vec2 direction = LocalDitrection;
    // Halved because SpreadArc is the full width: 30 gives a turn between -15 and 15 degrees.
    if (applyModifications && SpreadArc > 0) direction = Rotated(direction, Random::Range(-SpreadArc, SpreadArc) / 2);
    // Normalised last, so neither the length of LocalDitrection nor the object's scale can alter
    // the speed that Launch multiplies in.
    return Normalized(transf.TransformDirection(direction));
}

void ProjectileData::ShowSparkle() const {
    for (const auto& sparkle : Sparkles) sparkle->Show();
}

}  // namespace Korvane
