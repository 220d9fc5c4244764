/*
 * Resolves a whole shot inside `Initialize`: it casts along the direction, hurts what it finds,
 * and draws a line to the resulting end. From then on a timer steps through the fade pictures and
 * finally disposes of the projectile. Subclasses replace single stages, such as `ProcessHit` or
 * `SetLineRendererPoints`, and `Setup` must run before any of them needs the renderer.
 */
#include "combat/beams/Railgun.h"

#include "core/audio/NetworkSoundPlayer.h"
#include "core/timers/TimerManager.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Korvane {

namespace {

constexpr float MissedLineLength = 60;
constexpr float FullReach = 1000;

}  // namespace

void Railgun::Describe(Fields<Railgun>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("_useScreenTopBorder", &Railgun::_useScreenTopBorder);
    fields.Add("HitMask", &Railgun::HitMask);
    fields.Add("FadeDuration", &Railgun::FadeDuration);
    fields.Add("HitThrought", &Railgun::HitThrought);
    fields.Add("KeepOrigins", &Railgun::KeepOrigins);
    fields.Add("Frames", &Railgun::Frames);
    fields.Add("CircleCastRadius", &Railgun::CircleCastRadius);
}

void Railgun::Initialize(float damage, Vec2 direction, Vec2, float) {
    Setup(damage);
    HandleEndPoint(Hit(direction));
}

void Railgun::Setup(float damage) {
    Damage = damage;
    TargetLineRenderer = Object().Get<LineRenderer>();
    if (KeepOrigins) StartRoutine(UpdateOrigin());
}

Routine Railgun::UpdateOrigin() {
    while (true) {
        // Waits first, because `Setup` starts the routine before the line has been given its
        // points.
        co_await NextFrame();
        TargetLineRenderer->SetPoint(0, Object().DrawMatrix().Origin);
    }
}

Vec2 Railgun::GetEndPoint(Vec2 direction) const { return Object().Position() + direction * MissedLineLength; }

float Railgun::Reach() const {
    if (!_useScreenTopBorder) return FullReach;
    // With the border at 5, a shot from 2 reaches 3 units. Above the border the reach is 0, never
    // negative.
    return std::max(Utils::ScreenPointOnPlane({0, Screen::Size().y}).y - Object().Position().y, 0.f);
}

Vec2 Railgun::Hit(Vec2 direction) {
    // Without a hit the line is drawn 60 units long, although the cast itself may reach 1000. A
    // hit farther out than 60 therefore lengthens the line.
    Vec2 end = GetEndPoint(direction);
    for (const CastHit& hit :
         Physics::CircleCastAll(Object().Position(), std::max(CircleCastRadius, 0.f), direction, Reach(), HitMask)) {
        if (!hit.Collider) continue;
        ProcessHit(hit);
        end = hit.Point;
        // A piercing shot goes through the whole list, so its line ends at the last hit. Anything
        // in `HitMask` can stop the others, even if it has no `PlayableElement` to damage.
        if (!HitThrought) break;
    }
    return end;
}

void Railgun::ProcessHit(const CastHit& hit) {
    const auto element = hit.Collider->Object().Get<PlayableElement>();
    if (!element) return;
    ApplyDamage(element);
    if (DestructionSparkle) SpawnSparkle(hit.Point);
    PlayHitSound(hit.Point);
}

void Railgun::PlayHitSound(Vec2 point) const {
    if (const auto clip = PickRandom(DestructionClips)) NetworkSoundPlayer::PlayAt(clip->Name(), point);
}

void Railgun::HandleEndPoint(Vec2 to) {
    if (!Frames.empty()) {
        TargetLineRenderer->OwnMaterial().Picture = Frames.front();
        // Five pictures over 0.5 seconds get 0.1 each. The first shows at once, four ticks bring
        // the rest, and the fifth tick ends the shot. An empty list never gets here, which also
        // avoids a division by zero.
        const float period = FadeDuration / static_cast<float>(Frames.size());
        _timer = TimerManager::CreateAndStart({this, &Railgun::OnTick}, period, false, true);
    }
    SetLineRendererPoints(Object().Position(), to);
}

void Railgun::SetLineRendererPoints(Vec2 from, Vec2 to) { TargetLineRenderer->Points = {from, to}; }

void Railgun::OnTick() {
    if (++_frameIdx < Frames.size()) {
        TargetLineRenderer->OwnMaterial().Picture = Frames[_frameIdx];
    } else {
        // The timer calls back into this object, so it has to stop before the object goes.
        _timer->Dispose();
        Dispose();
    }
}

}  // namespace Korvane
