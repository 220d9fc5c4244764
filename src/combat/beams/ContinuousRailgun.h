#pragma once

#include <cstdint>
#include <map>

#include "combat/beams/Railgun.h"
#include "combat/beams/Recast.h"

namespace Korvane {

class Ship;

/// A line up its parent's axis that burns, by `Damage` a second, for as long as its owner keeps it.
class ContinuousRailgun : public Railgun {
public:
    static void Describe(Fields<ContinuousRailgun>& fields);

    bool IsActive() const { return ActivationDelay <= 0; }

    using Railgun::ApplyDamage;
    void ApplyDamage(Ref<PlayableElement> element) override { ApplyDamage(element, Damage * RecastDelay); }

    /// Repeats the picture along the line, at a length drawn from `TilingScaleRange`.
    bool UpdateTiling = false;
    Vec2 TilingScaleRange{1, 1};
    /// Counts down; until then the line is harmless.
    float ActivationDelay = 0;
    bool SpawnEffectOnHit = false;
    Ref<Template> EffectOnHit;
    /// The least time between two hit effects on one object.
    float SpawnEffectOnHitThreshold = 1;
    /// A part of the beam that is kept at its far end.
    Ref<SceneObject> EndSparkle;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override { CleanCollectedHits(); }
    void OnAfterFrame() override;

    void ProcessHit(const CastHit& hit) override;
    void SetLineRendererPoints(Vec2 from, Vec2 to) override;

private:
    void Recast();
    void CleanCollectedHits();
    void UpdateScale();

    float _tiling = 1;
    float _lastHitDistance = 0;
    /// When each object last showed the hit effect.
    std::map<std::uint64_t, float> _collectedHits;
    TimeThreshold _recastTimer = RecastThreshold();
};

/// The ship's great beam, which slows the ship and pushes it back while it burns.
class MegaBeam : public ContinuousRailgun {
public:
    static void Describe(Fields<MegaBeam>& fields);

    using ContinuousRailgun::ApplyDamage;
    void ApplyDamage(Ref<PlayableElement> element, float damage) override;

    float ShipVelocityScale = 0.3f;
    float Recoil = 1;
    Ref<Ship> OwnerShip;

private:
    void OnStart() override { ApplyEffect(); }
    void OnFrame() override;
    void OnDestroy() override;

    void ApplyEffect();
    void OnUnitKilled();

    int _killCounter = 0;
};

}  // namespace Korvane
