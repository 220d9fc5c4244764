/*
 * Ties the tweeners to the properties they move on an object. Each Begin gets a tweener from
 * Prepare, sets whatever its Value depends on and calls LaunchTo, which reads the present value as
 * the start. After that the base class drives SetValue.
 */
#include "engine/widgets/tweeners/Tweeners.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Anchor.h"

namespace Engine {

void PositionTweener::Describe(Fields<PositionTweener>& fields) {
    fields.Include<ValueTweener>();
    fields.Add("WorldSpace", &PositionTweener::WorldSpace);
}

Ref<PositionTweener> PositionTweener::Begin(SceneObject& object, float duration, Vec2 to, bool worldSpace, int group) {
    const auto tweener = Prepare<PositionTweener>(object, duration, group);
    // Must precede LaunchTo, which reads the start through Value: a reused tweener may still be
    // set to the other space.
    tweener->WorldSpace = worldSpace;
    tweener->LaunchTo(to);
    return tweener;
}

Vec2 PositionTweener::Value() const { return WorldSpace ? Object().Position() : Anchor::FreePosition(Object()); }

void PositionTweener::SetValue(Vec2 position) {
    WorldSpace ? Object().SetPosition(position) : Anchor::SetFreePosition(Object(), position);
}

Ref<RotationTweener> RotationTweener::Begin(SceneObject& object, float duration, float to) {
    const auto tweener = Prepare<RotationTweener>(object, duration);
    tweener->LaunchTo(to);
    return tweener;
}

Ref<ScaleTweener> ScaleTweener::Begin(SceneObject& object, float duration, Vec2 to, int group) {
    const auto tweener = Prepare<ScaleTweener>(object, duration, group);
    tweener->LaunchTo(to);
    return tweener;
}

Ref<AlphaTweener> AlphaTweener::Begin(SceneObject& object, float duration, float to) {
    const auto tweener = Prepare<AlphaTweener>(object, duration);
    tweener->LaunchTo(to);
    return tweener;
}

float AlphaTweener::Value() const {
    const auto widget = Object().Get<Widget>();
    // Without a widget, a single renderer's fade stands for all of them, and SetValue then gives
    // every renderer the same fade, so differing fades become equal at the first step. The object
    // needs a widget, or a renderer at or below it.
    return widget ? widget->Alpha : Object().GetInChildren<Renderer>(Search::IncludeInactive)->Fade;
}

void AlphaTweener::SetValue(float alpha) {
    if (const auto widget = Object().Get<Widget>()) {
        widget->Alpha = alpha;
        return;
    }
    for (const auto& renderer : Object().GetAllInChildren<Renderer>(Search::IncludeInactive)) renderer->Fade = alpha;
}

Ref<ColorTweener> ColorTweener::Begin(SceneObject& object, float duration, Color to) {
    const auto tweener = Prepare<ColorTweener>(object, duration);
    tweener->LaunchTo(to);
    return tweener;
}

// Value and SetValue share this choice, so they work on the same tint. Unlike the alpha, it does
// not look in children: the widget or renderer must be on the object itself.
Color& ColorTweener::Tint() const {
    const auto widget = Object().Get<Widget>();
    return widget ? widget->Tint : Object().Get<Renderer>()->Tint;
}

// The camera must be on this same object; there is no fallback.
float OrthoSizeTweener::Value() const { return Object().Get<Camera>()->OrthographicSize; }

void OrthoSizeTweener::SetValue(float size) { Object().Get<Camera>()->OrthographicSize = size; }

}  // namespace Engine
