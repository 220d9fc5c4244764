#pragma once

#include "combat/beams/Recast.h"
#include "combat/guns/GunBase.h"
#include "engine/physics/Physics.h"

namespace Engine {
class EffectSettings;
class LineRenderer;
}  // namespace Engine

namespace Korvane {

/// Burns the first thing in line of each entry, from a launch until the end of the gun's `ShootDuration`.
/// An entry's `Damage` is per second.
class Beam : public GunBase {
public:
    static void Describe(Fields<Beam>& fields);

    void CastRay();

    LayerMask HitMask;

protected:
    void OnPhysicsStep() override;
    void OnActiveFinished() override;
    void LaunchProjectiles() override;

    std::optional<CastHit> FirstHit(const ProjectileData& entry) const;

private:
    TimeThreshold _recastTimer = RecastThreshold();
    bool _cast = false;
};

/// A beam that is drawn as a bolt to the point that it struck first.
class Lightning : public Beam {
public:
    static void Describe(Fields<Lightning>& fields);

    void Activate(Vec2 targetPoint);

    Ref<LineRenderer> Line;
    Ref<Template> HitGlow;

private:
    void LaunchProjectiles() override;

    Routine RoutinedLaunch(Vec2 targetPoint);
    void AlignLine();

    RoutineHandle _bolt;
};

/// A beam that is drawn by an effect, which shows while the beam is on.
class ParticleBeam : public Beam {
public:
    static void Describe(Fields<ParticleBeam>& fields);

    void SetContainerActive(bool isActive);

    Ref<EffectSettings> ParticleContainer;

private:
    void OnActiveFinished() override;
    void LaunchProjectiles() override;
};

}  // namespace Korvane
