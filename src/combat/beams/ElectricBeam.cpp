/*
 * Burns through trigger contacts, with a shape that `OnStart` prepares according to `Mode`.
 * Contacts deal damage during physics steps and either note a point for a sparkle or, in `Box`
 * mode, raise `_hitFound`, which makes the next free turn in `OnFrame` cast for points. Once a
 * frame the gathered points go to a routine that spawns them one by one.
 */
#include "combat/beams/ElectricBeam.h"

#include "core/scene/CollisionProxy.h"
#include "engine/effects/TrailCollider.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"

namespace Korvane {

void ElectricBeam::Describe(Fields<ElectricBeam>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("ColliderReconstructionTime", &ElectricBeam::ColliderReconstructionTime);
    fields.Add("Trail", &ElectricBeam::Trail);
    fields.Add("CastMask", &ElectricBeam::CastMask);
    fields.Add("SparkleSpawnDelay", &ElectricBeam::SparkleSpawnDelay);
    fields.Add("Destructable", &ElectricBeam::Destructable);
    fields.Add("Mode", &ElectricBeam::Mode);
    fields.Add("ActiveDuration", &ElectricBeam::ActiveDuration);
    fields.Add("DetachOnDeactivation", &ElectricBeam::DetachOnDeactivation);
}

void ElectricBeam::OnStart() {
    ProjectileBase::OnStart();
    if (Mode == ColliderMode::Polygon) InitializePolygonProxy();
    if (Mode == ColliderMode::Box && Trail) StartRoutine(UpdateCollider());
    InitActivityTimer();
}

void ElectricBeam::InitializePolygonProxy() {
    // The trail's collider sits on an object of its own, so its contacts arrive through the proxy
    // there. Both the `TrailCollider` and the proxy must exist in `Polygon` mode.
    const auto proxy = Object().GetInChildren<TrailCollider>()->Collider->Object().Get<CollisionProxy>();
    proxy->OnTriggerStaySignal.AddListener(this, &ElectricBeam::OnTriggerStay);
}

void ElectricBeam::InitActivityTimer() {
    if (ActiveDuration > 0) CallAfter(ActiveDuration, [this] { StopActivity(); });
}

void ElectricBeam::StopActivity() {
    if (DetachOnDeactivation) Object().SetParent(nullptr);
}

void ElectricBeam::SetBoxHeight(BoxCollider& box, float y) { box.SetSize({box.Size().x, y}); }

Routine ElectricBeam::UpdateCollider() {
    const auto box = Object().Get<BoxCollider>();
    const float length = Length(CachedRigidbody()->Velocity) * Trail->Duration;
    // At speed 10 and a trail duration of 0.5 the length is 5, and with the default time the box
    // grows by 0.5 every 0.1 seconds. The time must be above 0, or the box would never reach its
    // length. At speed 0 it stays flat.
    const float step = ColliderReconstructionTime * length;
    SetBoxHeight(*box, 0);
    while (box->Size().y < length) {
        co_await Seconds(ColliderReconstructionTime);
        SetBoxHeight(*box, box->Size().y + step);
        // Moving the centre back by half of each growth keeps the front edge in place: 0.5 more
        // height shifts it by 0.25.
        box->Offset.y -= step / 2;
    }
}

void ElectricBeam::OnTriggerEnter(Collider& other) {
    if (ShouldIgnore(other.Object().Tag())) return;
    if (Mode == ColliderMode::None) _sparklePoints.push_back(other.Object().Position());
    if (Destructable) ProjectileBase::OnTriggerEnter(other);
}

void ElectricBeam::OnTriggerStay(Collider& other) {
    const auto element = other.Object().Get<PlayableElement>();
    if (Destructable || IsKilled || !element || ShouldIgnore(other.Object().Tag())) return;
    // Contacts are reported once per physics step, so a `Damage` of 50 with steps of 0.02 takes 1
    // each time.
    ApplyDamage(element, Damage * Time::FixedDelta);
    if (Mode == ColliderMode::Polygon && TakeSparkleTurn()) _sparklePoints.push_back(other.Object().Position());
    if (Mode == ColliderMode::Box) _hitFound = true;
}

bool ElectricBeam::TakeSparkleTurn() {
    if (_timer > 0) return false;
    _timer = SparkleSpawnDelay;
    return true;
}

void ElectricBeam::OnFrame() {
    _timer -= Time::Delta();
    // The flag is tested first because `TakeSparkleTurn` restarts the wait when it succeeds, and a
    // turn must not be spent without a hit.
    if (_hitFound && TakeSparkleTurn()) {
        _hitFound = false;
        const Vec2 size = Object().Get<BoxCollider>()->Size();
        for (const CastHit& hit :
             Physics::CircleCastAll(Object().Position(), size.x, -Object().Up(), size.y, CastMask)) {
            _sparklePoints.push_back(hit.Point);
        }
    }
    SpawnSparkles();
}

void ElectricBeam::SpawnSparkles() {
    // The routine takes its own copy of the points, since it runs over several frames while the
    // member is cleared at once.
    if (DestructionSparkle && !_sparklePoints.empty()) StartRoutine(SpawnSparklesRoutined(_sparklePoints));
    _sparklePoints.clear();
}

Routine ElectricBeam::SpawnSparklesRoutined(std::vector<Vec2> points) {
    for (const Vec2 point : points) {
        SpawnSparkle(point);
        co_await NextFrame();
    }
}

}  // namespace Korvane
