/*
 * Small components that adjust visual effects on the object they sit on or at a given point. Two
 * of them act by themselves, one at creation and one each frame, while the spawner and the sparkle
 * helper wait for an authored event to call their registered handlers.
 */
#include "flow/stage/EffectHelpers.h"

#include "engine/effects/UVTextureAnimator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void UVTextureAnimatorHelper::Vector2Range::Describe(Fields<Vector2Range>& fields) {
    fields.Add("Min", &Vector2Range::Min);
    fields.Add("Max", &Vector2Range::Max);
}

void UVTextureAnimatorHelper::Describe(Fields<UVTextureAnimatorHelper>& fields) {
    fields.Add("TilingRange", &UVTextureAnimatorHelper::TilingRange);
    fields.Add("ScrollTiling", &UVTextureAnimatorHelper::ScrollTiling);
}

void UVTextureAnimatorHelper::OnCreate() {
    // A range left at zero keeps the animator's own tiling.
    if (!TilingRange.IsEmpty()) Object().Get<UVTextureAnimator>()->Tiling = TilingRange.Roll();
    if (ScrollTiling != Vec2(0)) StartRoutine(DriftTiling());
}

Routine UVTextureAnimatorHelper::DriftTiling() {
    const auto renderer = Object().Get<UVTextureAnimator>()->Target();
    for (;;) {
        co_await EndOfFrame();
        // Scaled by the frame time: a drift of 0.5 adds 0.01 in a frame of 0.02 seconds.
        renderer->OwnMaterial().TextureScale += ScrollTiling * Time::Delta();
    }
}

void LineRendererHelper::Describe(Fields<LineRendererHelper>& fields) {
    fields.Add("LocalOriginPoint", &LineRendererHelper::LocalOriginPoint);
    fields.Add("Origin", &LineRendererHelper::Origin);
}

void LineRendererHelper::OnFrame() {
    const auto line = Object().Get<LineRenderer>();
    // Goes from the origin's local space through world space into this object's, so the point
    // holds while either one moves.
    if (line && Origin) line->SetPoint(0, Object().InverseTransformPoint(Origin->TransformPoint(LocalOriginPoint)));
}

void PrefabSpawner::Describe(Fields<PrefabSpawner>& fields) {
    fields.Add("_prefab", &PrefabSpawner::_prefab);
    fields.Add("_point", &PrefabSpawner::_point);
    fields.Add("_useParentParentPoint", &PrefabSpawner::_useParentParentPoint);
    fields.Handler("Spawn", &PrefabSpawner::Spawn);
}

void PrefabSpawner::Spawn() {
    const auto copy = Instantiate(_prefab, _point);
    // The rotation comes from the template's root, not from the point.
    copy->SetRotation(_prefab->Root().LocalRotation());
    // The copy goes under the point's grandparent, so with the flag set the point needs a parent.
    if (_useParentParentPoint) copy->SetParent(_point->Parent()->Parent());
}

void BeamSparkleHelper::Describe(Fields<BeamSparkleHelper>& fields) {
    fields.Handler("Test", &BeamSparkleHelper::Test);
}

void BeamSparkleHelper::Test() { Object().Get<SpriteRenderer>()->Tint.a = 0; }

}  // namespace Korvane
