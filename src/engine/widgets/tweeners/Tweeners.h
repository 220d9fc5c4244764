#pragma once

#include "engine/widgets/tweeners/Tweener.h"

// Each `Begin` tweens from the present value, replacing a run of the same kind and group on that object. Set the ease
// and the finish handlers on what it returns.

namespace Engine {

/// The local position, or the world position. On an axis that an anchor holds, the local one is the anchor's offset.
class PositionTweener : public ValueTweener<Vec2> {
public:
    static void Describe(Fields<PositionTweener>& fields);
    static Ref<PositionTweener> Begin(SceneObject& object, float duration, Vec2 to, bool worldSpace = false,
                                      int group = 0);

    bool WorldSpace = false;

    Vec2 Value() const override;
    void SetValue(Vec2 position) override;
};

/// The local angle in degrees; ends more than a turn apart make it spin.
class RotationTweener : public ValueTweener<float> {
public:
    static Ref<RotationTweener> Begin(SceneObject& object, float duration, float to);

    float Value() const override { return Object().LocalRotation(); }
    void SetValue(float degrees) override { Object().SetLocalRotation(degrees); }
};

class ScaleTweener : public ValueTweener<Vec2> {
public:
    static Ref<ScaleTweener> Begin(SceneObject& object, float duration, Vec2 to, int group = 0);

    ScaleTweener() { From = To = {1, 1}; }

    Vec2 Value() const override { return Object().LocalScale(); }
    void SetValue(Vec2 scale) override { Object().SetLocalScale(scale); }
};

/// The alpha of the object's widget; without a widget, the fade of every renderer at or below the object.
class AlphaTweener : public ValueTweener<float> {
public:
    static Ref<AlphaTweener> Begin(SceneObject& object, float duration, float to);

    AlphaTweener() { To = 1; }

    float Value() const override;
    void SetValue(float alpha) override;
};

/// The tint of the object's widget or renderer.
class ColorTweener : public ValueTweener<Color> {
public:
    static Ref<ColorTweener> Begin(SceneObject& object, float duration, Color to);

    Color Value() const override { return Tint(); }
    void SetValue(Color color) override { Tint() = color; }

private:
    Color& Tint() const;
};

/// The orthographic size of the object's camera.
class OrthoSizeTweener : public ValueTweener<float> {
public:
    float Value() const override;
    void SetValue(float size) override;
};

}  // namespace Engine
