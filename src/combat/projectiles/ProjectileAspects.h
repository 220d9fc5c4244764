#pragma once

#include "combat/guns/ProjectileData.h"
#include "core/elements/SceneElementBase.h"

namespace Korvane {

class ProjectileBase;

/// Adds an effect to the launch or the death of the projectile on its object.
class ProjectileAspect : public NetworkSceneElementBase {
public:
    static void Describe(Fields<ProjectileAspect>& fields);

    /// Replaced by the projectile's own when that starts.
    float Damage = 1;
    /// Only the aspect hurts: the projectile's contact does not.
    bool ExclusiveDamage = false;
    Ref<ProjectileBase> Projectile;

protected:
    void OnCreate() override;
    /// Not called when the projectile is removed silently.
    virtual void OnKill() {}
};

/// Hits everything in range when the projectile dies.
class Exploder : public ProjectileAspect {
public:
    static void Describe(Fields<Exploder>& fields);

    float Range = 1;
    LayerMask HitMask;

protected:
    void OnKill() override;
};

/// Launches fragments when the projectile dies.
class FragGrenade : public ProjectileAspect {
public:
    static void Describe(Fields<FragGrenade>& fields);

    ProjectileData Frag;

protected:
    void OnKill() override;
};

/// Draws the path of a very fast shot at once, by moving a trail to the first thing ahead of it.
class FirstHitTranslateOnSpawn : public ProjectileAspect {
public:
    static void Describe(Fields<FirstHitTranslateOnSpawn>& fields);

    LayerMask HitMask;
    Ref<SceneObject> DetachOnSpawn;
    Ref<SceneObject> DetachTrail;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec2 TrailEnd();
};

/// Moves a new projectile a random way along its flight, so that a volley does not arrive as a line.
class RandomTranslateOnSpawn : public ProjectileAspect {
public:
    static void Describe(Fields<RandomTranslateOnSpawn>& fields);

    float MaxTranslationDistance = 10;

protected:
    void OnFrame() override;
};

}  // namespace Korvane
