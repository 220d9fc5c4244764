#pragma once

#include <vector>

#include "combat/enemies/EnemyBase.h"
#include "engine/tween/Tween.h"

namespace Korvane {

/// A unit that flies once along a path and leaves.
class MovableEnemy : public EnemyBase {
public:
    /// Halts the unit each time the gun launches.
    struct Stopper {
        static void Describe(Fields<Stopper>& fields);

        Ref<GunBase> Gun;
        float Duration = 0;
    };

    static void Describe(Fields<MovableEnemy>& fields);

    std::vector<Stopper> Stoppers;
    Signal<> OnPathCompletedSignal;

    /// The points are in the parent's space.
    void Initialize(const std::vector<Vec2>& points, float duration, Ease easeType);
    void CreatePath(const std::vector<Vec2>& points, float duration, Ease easeType);
    void InitializeStoppers();
    void Pause(float duration);

    void Stop() override;
    void Dispose() override;
    void SetTimeScale(float value) override;
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

private:
    Routine PauseFor(float duration);
    Routine LeaveAtPathEnd();
    void LeaveOffPath();
    void SetActive(bool isActive);

    Ref<Tween> _pathTween;
    /// Stopped by a field: off its path for good, so only the battlefield's border can end it.
    bool _strayed = false;
};

}  // namespace Korvane
