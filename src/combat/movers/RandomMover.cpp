/*
 * Keeps a target wandering: a random path is built inside a rectangle, a tween runs along it, and
 * the tween's completion asks for the next path from the place the target has reached. Points and
 * paths come from virtual methods, so the progressive mover changes how points are drawn and
 * leaves the tweening alone. The activator sets a mover going on a trigger or a direct call.
 */
#include "combat/movers/RandomMover.h"

#include "combat/aspects/LookAtEnemy.h"
#include "combat/movers/PhysPositionPathTweenProperty.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"

namespace Korvane {

void RandomMover::Describe(Fields<RandomMover>& fields) {
    fields.Add("Target", &RandomMover::Target);
    fields.Add("AreaBounds", &RandomMover::AreaBounds);
    fields.Add("AreaCenter", &RandomMover::AreaCenter);
    fields.Add("PointsOnPath", &RandomMover::PointsOnPath);
    fields.Add("EaseType", &RandomMover::EaseType);
    fields.Add("UseStraitLines", &RandomMover::UseStraitLines);
    fields.Add("Autostart", &RandomMover::Autostart);
    fields.Add("PathLookRotateSpeed", &RandomMover::PathLookRotateSpeed);
    fields.Add("MoveDuration", &RandomMover::MoveDuration);
    fields.Add("UsePhysics", &RandomMover::UsePhysics);
    fields.Add("UseLocalPosition", &RandomMover::UseLocalPosition);
}

void RandomMover::OnCreate() {
    if (!Target) Target = Object();
}

void RandomMover::OnStart() {
    if (Autostart) RefreshPath();
    if (const auto looker = Object().Get<LookAtEnemy>()) {
        looker->OnTargetChangedSignal.AddListener(this, &RandomMover::OnTargetChanged);
        // Covers a target that was chosen before the listener was added. This has to follow
        // RefreshPath, as OnTargetChanged does nothing until a path has been started.
        OnTargetChanged(looker->Target());
    }
}

void RandomMover::OnTargetChanged(Ref<SceneObject> target) {
    using enum PositionPathTweenProperty::LookMode;
    if (_pathProp) _pathProp->Look = target ? None : NextPathNode;
}

void RandomMover::RefreshPath() { RefreshPath(UseLocalPosition ? Target->LocalPosition() : Target->Position()); }

void RandomMover::RefreshPath(Vec2 startPoint) { StartPath(BuildPath(PointsOnPath, startPoint)); }

Vec2 RandomMover::PickPoint() {
    return AreaCenter + Vec2{Random::Range(-AreaBounds.x, AreaBounds.x), Random::Range(-AreaBounds.y, AreaBounds.y)};
}

std::vector<Vec2> RandomMover::BuildPath(int numPoints) {
    // PickPoint runs once for both leading copies. With numPoints at 3 the result is a, a, b, c,
    // c; 0 or 1 gives three copies of a single point.
    std::vector<Vec2> points(2, PickPoint());
    for (int i = 1; i < numPoints; ++i) points.push_back(PickPoint());
    points.push_back(points.back());
    return points;
}

std::vector<Vec2> RandomMover::BuildPath(int numPoints, Vec2 startFrom) {
    auto points = BuildPath(numPoints);
    // The first random point is drawn and then overwritten, so for the progressive mover the start
    // point takes the place of the lowest band.
    points[0] = points[1] = startFrom;
    return points;
}

void RandomMover::StartPath(const std::vector<Vec2>& points) {
    Spline spline(points, UseStraitLines);
    const auto body = CachedRigidbody();
    const float speed = body ? Length(body->Velocity) : 0;
    // A set MoveDuration wins. Otherwise the path is run at the body's present speed, so a length
    // of 30 at speed 6 takes 5; a body at rest, or none, gives 1.
    const float duration = MoveDuration > 0 ? MoveDuration : speed > 0 ? spline.Length() / speed : 1;
    // Has to stay below the reading of the speed, which would otherwise be 0 each time.
    if (body) body->Velocity = {0, 0};

    const Space space = UseLocalPosition ? Space::Local : Space::World;
    auto property = UsePhysics ? std::make_unique<PhysPositionPathTweenProperty>(Target, std::move(spline), space,
                                                                                 false, PathLookRotateSpeed, 90)
                               : std::make_unique<PositionPathTweenProperty>(Target, std::move(spline), space);
    // Taken before the property is moved into the tween, since the local pointer is empty after
    // that.
    _pathProp = property.get();

    // The old tween goes before its successor starts, so that two paths never pull at the target
    // together.
    if (_pathTween) _pathTween->Destroy();
    _pathTween =
        Tween::Start(this, duration).Add(std::move(property)).SetEase(EaseType).OnComplete([this] { RefreshPath(); });
}

void RandomMover::Stop() {
    if (_pathTween) _pathTween->Pause();
}

std::vector<Vec2> ProgressiveRandomMover::BuildPath(int numPoints) {
    // Both values must be set before the base builds the path, because that calls PickPoint, which
    // reads and advances them. The reset brings each path back to the bottom.
    _pos = 0;
    _step = Share(1, static_cast<float>(numPoints));
    return RandomMover::BuildPath(numPoints);
}

Vec2 ProgressiveRandomMover::PickPoint() {
    const auto heightAt = [this](float share) { return Lerp(-AreaBounds.y, AreaBounds.y, share); };
    const Vec2 offset{Random::Range(-AreaBounds.x, AreaBounds.x),
                      Random::Range(heightAt(_pos), heightAt(_pos + _step))};
    _pos += _step;
    return AreaCenter + offset;
}

void RandomMoverActivator::Describe(Fields<RandomMoverActivator>& fields) {
    fields.Add("Mover", &RandomMoverActivator::Mover);
}

void RandomMoverActivator::OnCreate() {
    if (!Mover) Mover = Object().Get<RandomMover>();
}

void RandomMoverActivator::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::EnemyActivationTrigger)) ActivateMover();
}

void RandomMoverActivator::ActivateMover() {
    if (!Mover) {
        Log::Error("No Mover found for {0}", Object().Name());
    } else if (Mover->IsEnabled()) {
        // A running mover drops its current path and sets off on a new one from where it is.
        Mover->RefreshPath();
    } else {
        // Set before the mover is enabled, since its OnStart begins a path only if this is true.
        Mover->Autostart = true;
        Mover->SetEnabled(true);
    }
}

}  // namespace Korvane
