#pragma once

#include "core/Prelude.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

/// Tweens one axis of its object's position, and leaves the other free. An anchor follows along.
class TweenPositionComponent : public ValueTweener<float> {
public:
    enum class Component { X, Y };

    static void Describe(Fields<TweenPositionComponent>& fields);
    static Ref<TweenPositionComponent> Begin(SceneObject& go, float duration, float v, Component comp,
                                             bool worldSpace = false);

    Component TargetComponent = Component::X;
    bool WorldSpace = false;

    float Value() const override { return Position()[Axis()]; }
    void SetValue(float value) override;

private:
    Vec2 Position() const;
    int Axis() const;
};

}  // namespace Korvane
