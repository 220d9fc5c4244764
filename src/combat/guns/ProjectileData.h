#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

class Sparkle;

/// One entry of a gun: what it launches, from where, and which way.
struct ProjectileData {
    static void Describe(Fields<ProjectileData>& fields);

    /// Makes one projectile at the spawn point. The caller initialises it.
    Ref<SceneObject> Spawn(const SceneObject& transf) const;
    /// Makes `Amount` projectiles and sends each on its way.
    void Launch(const SceneObject& transf) const;

    /// The modifications are the random spreads.
    Vec2 GetWorldSpawn(const SceneObject& transf, bool applyModifications) const;
    Vec2 GetWorldDirection(const SceneObject& transf, bool applyModifications) const;
    void ShowSparkle() const;

    Ref<Template> Prefab;
    int Amount = 1;
    /// Seconds between the projectiles of one launch. Only the player's guns heed it.
    float SpawnDelay = 0;
    float Speed = 0;
    float Damage = 0;
    Vec2 LocalDitrection{0, 1};
    Vec2 LocalSpawnPoint{0, 0};
    bool RandomDirection = false;
    /// The whole width of the fan, in degrees.
    float SpreadArc = 0;
    /// The radius within which the spawn point wanders.
    float SpawnSpread = 0;
    std::vector<Ref<Sparkle>> Sparkles;
    bool OverrideLayer = false;
    LayerMask ProjectileLayer;
    Ref<SceneObject> IgnoreOnCollide;
};

}  // namespace Korvane
