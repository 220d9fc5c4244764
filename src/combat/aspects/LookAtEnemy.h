#pragma once

#include "combat/aspects/LookAt.h"

namespace Korvane {

/// Aims at the nearest living element within a circle.
class LookAtEnemy : public LookAt {
public:
    static void Describe(Fields<LookAtEnemy>& fields);

    LayerMask HitMask;
    float ScanRadius = 1;
    /// How often it looks for a nearer target; 0 keeps a target for as long as that lasts.
    float TargetUpdateDelay = 0;
    /// Sent after every scan, with null if it found nothing.
    Signal<Ref<SceneObject>> OnTargetChangedSignal;

    Ref<SceneObject> Target() const { return _target; }
    bool HasTarget() const { return bool(_target); }
    void SetTarget(Ref<SceneObject> target);
    /// Keeps the present target for another `TargetUpdateDelay`.
    void RefreshTimer();

protected:
    Ref<SceneObject> GetTarget() override;

private:
    Ref<SceneObject> FindNearest() const;

    Ref<SceneObject> _target;
    std::optional<float> _nextScanTime;
};

}  // namespace Korvane
