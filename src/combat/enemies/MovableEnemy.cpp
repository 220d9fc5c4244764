#include "combat/enemies/MovableEnemy.h"

#include "combat/guns/GunBase.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

namespace {

constexpr float PathEndWait = 2;

}  // namespace

void MovableEnemy::Stopper::Describe(Fields<Stopper>& fields) {
    fields.Add("Gun", &Stopper::Gun);
    fields.Add("Duration", &Stopper::Duration);
}

void MovableEnemy::Describe(Fields<MovableEnemy>& fields) {
    fields.Include<EnemyBase>();
    fields.Add("Stoppers", &MovableEnemy::Stoppers);
    fields.Handler("Pause", &MovableEnemy::Pause);
}

void MovableEnemy::Initialize(const std::vector<Vec2>& points, float duration, Ease easeType) {
    CreatePath(points, duration, easeType);
    InitializeStoppers();
}

void MovableEnemy::CreatePath(const std::vector<Vec2>& points, float duration, Ease easeType) {
    _pathTween = Tween::Start(this, duration)
                     .FollowPath(Object(), Spline(points), Space::Local)
                     .SetEase(easeType)
                     .SetTimeScale(TimeScale)
                     .OnComplete([this] { StartRoutine(LeaveAtPathEnd()); });
}

void MovableEnemy::InitializeStoppers() {
    for (const Stopper& stopper : Stoppers) {
        stopper.Gun->OnProjectileLaunchSignal.AddListener(this,
                                                          [this, duration = stopper.Duration] { Pause(duration); });
    }
}

void MovableEnemy::Pause(float duration) {
    if (_pathTween) StartRoutine(PauseFor(duration));
}

Routine MovableEnemy::PauseFor(float duration) {
    SetActive(false);
    co_await Seconds(duration);
    SetActive(true);
}

void MovableEnemy::SetActive(bool isActive) {
    if (_pathTween) isActive ? _pathTween->Play() : _pathTween->Pause();
    SetAspectsActive(isActive);
}

Routine MovableEnemy::LeaveAtPathEnd() {
    co_await Seconds(PathEndWait);
    if (IsKilled) co_return;
    HoldFire();
    OnPathCompletedSignal.Dispatch();
    if (Camera::Main()->Sees(*CachedSpriteRenderer())) Explode();
    Dispose();
    IsKilled = true;
}

void MovableEnemy::Stop() {
    EnemyBase::Stop();
    if (_pathTween) _pathTween->Pause();
}

void MovableEnemy::Dispose() {
    if (_pathTween) _pathTween->Destroy();
    EnemyBase::Dispose();
}

void MovableEnemy::SetTimeScale(float value) {
    EnemyBase::SetTimeScale(value);
    if (_pathTween) _pathTween->SetTimeScale(value);
}

}  // namespace Korvane
