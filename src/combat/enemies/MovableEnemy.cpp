#include "combat/enemies/MovableEnemy.h"

#include "combat/guns/GunBase.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

namespace {

constexpr float PathEndWait = 2;
/// Beyond the view by this much, a unit is past every border of the battlefield.
constexpr float StrayMargin = 10;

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
    if (_pathTween && !_strayed) isActive ? _pathTween->Play() : _pathTween->Pause();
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
    _strayed = true;
}

// A unit that a field has thrown off its path would otherwise drift on for ever, and its wave, and with it the level,
// would never end. It leaves as it would at the end of its path, out of sight.
void MovableEnemy::OnTriggerEnter(Collider& other) {
    if (_strayed && other.Object().HasTag(Tags::DestructionBorder)) LeaveOffPath();
}

// A field may also let go of it beyond the border, or while it is still inside the border's trigger, which it then
// never enters again: past the borders it leaves all the same.
void MovableEnemy::OnFrame() {
    if (!_strayed || IsKilled) return;
    const auto camera = Camera::Main();
    if (camera && !camera->View().Grown(StrayMargin).Contains(Object().Position())) LeaveOffPath();
}

void MovableEnemy::LeaveOffPath() {
    if (IsKilled) return;
    HoldFire();
    OnPathCompletedSignal.Dispatch();
    Dispose();
    IsKilled = true;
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
