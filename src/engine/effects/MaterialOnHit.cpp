/*
 * Turns its object into an overlay of the nearest sprite above it and tells the material where the
 * hit was. UpdateMaterial copies the sprite's look, settles the object on it, writes the point
 * and, for a positive Duration, starts the routine that fades the tint and destroys the object.
 */
#include "engine/effects/MaterialOnHit.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace Engine {

void MaterialOnHit::Describe(Fields<MaterialOnHit>& fields) { fields.Add("Duration", &MaterialOnHit::Duration); }

void MaterialOnHit::SetMaterialQueue(int queue) {
    Object().GetOrAdd<SpriteRenderer>()->OwnMaterial().RenderQueue = queue;
}

void MaterialOnHit::UpdateMaterial(const EffectHit& hit) {
    const auto mark = Object().GetOrAdd<SpriteRenderer>();
    Ref<SceneObject> above = Object().Parent();
    while (above && !above->Get<SpriteRenderer>()) above = above->Parent();
    if (above) {
        const auto surface = above->Get<SpriteRenderer>();
        mark->Sprite = surface->Sprite;
        mark->FlipX = surface->FlipX;
        mark->FlipY = surface->FlipY;
        mark->Size = surface->Size;
        mark->SortingLayer = surface->SortingLayer;
        mark->SortingOrder = surface->SortingOrder + 1;
        Object().SetParent(above);
        Object().SetLocalPosition({0, 0});
        Object().SetLocalRotation(0);
        Object().SetLocalScale({1, 1});
    }
    if (mark->Sprite) {
        // A size of zero stands for the sprite's natural size.
        const Vec2 size = mark->Size == Vec2{0, 0} ? mark->Sprite->Size() : mark->Size;
        // Relies on the local transform having been reset above. Dividing by the size gives an
        // offset from the pivot, and adding the pivot makes it a uv: size 2 x 2, pivot (0.5, 0.5)
        // and local point (0.5, 0) give (0.75, 0.5).
        const Vec2 uv = Object().InverseTransformPoint(hit.Point) / size + mark->Sprite->Pivot();
        mark->OwnMaterial().SetFloat("HitX", uv.x);
        mark->OwnMaterial().SetFloat("HitY", uv.y);
    }
    if (Duration > 0) StartRoutine(FadeAway());
}

Routine MaterialOnHit::FadeAway() {
    const auto mark = Object().Get<SpriteRenderer>();
    const float opacity = mark->Tint.a;
    for (float left = Duration; left > 0; left -= Time::Delta()) {
        // Scales the opacity the mark started with: 0.5 becomes 0.25 halfway through.
        mark->Tint.a = opacity * left / Duration;
        co_await NextFrame();
    }
    Object().Destroy();
}

}  // namespace Engine
