/*
 * Hangs a cloud of motes over an area for a given time. Initialize puts the object at Rest, reads
 * the area from the enemy activation trigger, scatters the motes as children, and starts one tween
 * flow that moves the parent, so the whole cloud rises and sinks together while each mote fades by
 * itself.
 */
#include "combat/fields/TimeEffect.h"

#include "combat/projectiles/DestroyTimer.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

namespace {

constexpr Vec2 Rest{0, 0};
constexpr Vec2 Risen{0, 2};
constexpr float MoveDuration = 2;
// Shorter than MoveDuration: the fade starts with the descent and is over 0.2 seconds before the
// descent ends.
constexpr float FadeDuration = 1.8f;
constexpr float Afterlife = 3;

}  // namespace

void TimeEffect::Describe(Fields<TimeEffect>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("EffectSample", &TimeEffect::EffectSample);
    fields.Add("Amount", &TimeEffect::Amount);
}

void TimeEffect::Initialize(float duration) {
    Object().SetPosition(Rest);
    InitBounds();
    // Needs InitBounds first, because PickPoint draws its points from _spawnBounds.
    SpawnPoints();
    CreateTween(duration);
    Object().GetOrAdd<DestroyTimer>()->Initialize(duration + Afterlife, true);
}

void TimeEffect::InitBounds() {
    _spawnBounds = World::FindWithTag(Tags::EnemyActivationTrigger)->Get<BoxCollider>()->Bounds();
}

void TimeEffect::SpawnPoints() {
    for (int i = 0; i < Amount; ++i) {
        _particles.push_back(Instantiate(EffectSample, PickPoint(), 0, Object()));
        _particles.back()->SetActive(true);
    }
}

Vec2 TimeEffect::PickPoint() const {
    return {Random::Range(_spawnBounds.Min.x, _spawnBounds.Max.x),
            Random::Range(_spawnBounds.Min.y, _spawnBounds.Max.y)};
}

void TimeEffect::CreateTween(float duration) {
    Tween::StartFlow(this)
        .Append(Tween::Start(this, MoveDuration).MoveTo(Object(), Risen).SetEase(Ease::SineOut))
        .AppendDelay(std::max(duration - MoveDuration, 0.f))
        .Append(Tween::Start(this, MoveDuration).MoveTo(Object(), Rest).SetEase(Ease::SineIn).OnStart([this] {
            DisableLoop();
        }));
}

void TimeEffect::DisableLoop() {
    // A mote's fade takes its children with it.
    for (const auto& mote : _particles) AlphaTweener::Begin(*mote, FadeDuration, 0);
}

}  // namespace Korvane
