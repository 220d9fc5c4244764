#pragma once

#include <vector>

#include "combat/projectiles/ProjectileBase.h"

namespace Engine {
class BoxCollider;
class TrailRenderer;
}  // namespace Engine

namespace Korvane {

/// A trail that burns what touches it, by `Damage` a second. It does not move by itself, but rides its parent.
class ElectricBeam : public ProjectileBase {
public:
    /// What shape burns: the collider as authored, a box that grows back from the head, or the trail's own outline.
    enum class ColliderMode { None, Box, Polygon };

    static void Describe(Fields<ElectricBeam>& fields);

    static void SetBoxHeight(BoxCollider& box, float y);

    float ColliderReconstructionTime = 0.1f;
    Ref<TrailRenderer> Trail;
    /// What shows sparkles in `Box` mode.
    LayerMask CastMask;
    float SparkleSpawnDelay = 0;
    /// It hits once and dies, like any other shot.
    bool Destructable = false;
    ColliderMode Mode = ColliderMode::Box;
    /// 0 for ever.
    float ActiveDuration = 0;
    bool DetachOnDeactivation = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void InitActivityTimer();
    void StopActivity();
    void InitializePolygonProxy();
    Routine UpdateCollider();
    /// Whether the wait for the next sparkles is over; if so, it begins anew.
    bool TakeSparkleTurn();
    void SpawnSparkles();
    Routine SpawnSparklesRoutined(std::vector<Vec2> points);

    std::vector<Vec2> _sparklePoints;
    float _timer = 0;
    bool _hitFound = false;
};

}  // namespace Korvane
