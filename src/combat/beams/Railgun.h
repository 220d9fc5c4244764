#pragma once

#include <vector>

#include "combat/projectiles/ProjectileBase.h"
#include "core/timers/DummyTimer.h"
#include "engine/physics/Physics.h"

namespace Engine {
class LineRenderer;
class Texture;
}  // namespace Engine

namespace Korvane {

/// A shot that hits along a line in the instant of its launch, and then fades through a few pictures.
class Railgun : public ProjectileBase {
public:
    static void Describe(Fields<Railgun>& fields);

    void Initialize(float damage, Vec2 direction, Vec2 velocity, float speed) override;

    LayerMask HitMask;
    float FadeDuration = 0.5f;
    bool HitThrought = true;
    /// The line's start follows the projectile.
    bool KeepOrigins = false;
    /// Without any, the line stays until something else removes it.
    std::vector<Ref<Texture>> Frames;
    /// 0 casts a thin ray.
    float CircleCastRadius = 0;
    Ref<LineRenderer> TargetLineRenderer;

protected:
    void OnFrame() override {}
    void OnTriggerEnter(Collider&) override {}

    void Setup(float damage);
    /// Hurts what lies that way, and gives the point where the line ends.
    virtual Vec2 Hit(Vec2 direction);
    using ProjectileBase::Hit;
    virtual void ProcessHit(const CastHit& hit);
    virtual Vec2 GetEndPoint(Vec2 direction) const;
    virtual void SetLineRendererPoints(Vec2 from, Vec2 to);
    /// Draws the line and begins its fade.
    void HandleEndPoint(Vec2 to);
    void PlayHitSound(Vec2 point) const;

private:
    float Reach() const;
    Routine UpdateOrigin();
    void OnTick();

    /// The line hits nothing above the screen.
    bool _useScreenTopBorder = false;
    TimerPtr _timer;
    std::size_t _frameIdx = 0;
};

}  // namespace Korvane
