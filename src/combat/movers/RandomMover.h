#pragma once

#include <vector>

#include "core/elements/SceneElementBase.h"
#include "engine/tween/Tween.h"

namespace Korvane {

class LookAtEnemy;

/// Wanders inside a rectangle along one smooth random path after another.
class RandomMover : public NetworkSceneElementBase {
public:
    static void Describe(Fields<RandomMover>& fields);

    /// What moves; the mover's own object if unset.
    Ref<SceneObject> Target;
    /// Half the rectangle's size.
    Vec2 AreaBounds{0, 0};
    Vec2 AreaCenter{0, 0};
    int PointsOnPath = 10;
    Ease EaseType = Ease::Linear;
    bool UseStraitLines = false;
    bool Autostart = false;
    float PathLookRotateSpeed = 100;
    /// Of one path; 0 keeps the speed that the body has.
    float MoveDuration = 0;
    bool UsePhysics = true;
    /// The rectangle is in the parent's space.
    bool UseLocalPosition = true;

    void RefreshPath();
    void RefreshPath(Vec2 startPoint);
    /// The first and the last point are doubled, to shape the ends of the curve.
    std::vector<Vec2> BuildPath(int numPoints, Vec2 startFrom);
    void StartPath(const std::vector<Vec2>& points);
    void Stop();
    /// With nothing to aim at, the body faces along its path.
    void OnTargetChanged(Ref<SceneObject> target);

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual std::vector<Vec2> BuildPath(int numPoints);
    virtual Vec2 PickPoint();

private:
    Ref<Tween> _pathTween;
    Ref<PositionPathTweenProperty> _pathProp;
};

/// Climbs through its rectangle from the bottom to the top on each path.
class ProgressiveRandomMover : public RandomMover {
public:
    using RandomMover::BuildPath;

protected:
    std::vector<Vec2> BuildPath(int numPoints) override;
    Vec2 PickPoint() override;

private:
    float _step = 0;
    float _pos = 0;
};

/// Starts a mover when its object enters the activation area.
class RandomMoverActivator : public Component {
public:
    static void Describe(Fields<RandomMoverActivator>& fields);

    /// The one on its own object if unset.
    Ref<RandomMover> Mover;

    void ActivateMover();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvane
