#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Signal.h"

namespace Engine {

/// Where an effect struck something.
struct EffectHit {
    Ref<SceneObject> Object;
    Vec2 Point{0, 0};
    Vec2 Normal{0, 0};
};

/// The one switch of an effect. The renderers from its object down fade in and out with it, and its particle systems
/// play and stop; what lies under another EffectSettings is left to that one.
class EffectSettings : public Component {
public:
    static void Describe(Fields<EffectSettings>& fields);

    float FadeInTime = 0.1f;
    float FadeOutTime = 0.25f;

    /// For beams: how far they reach, what stops them, and how far short of it their hit effect sits.
    float MoveDistance = 40;
    Engine::LayerMask LayerMask;
    float ColliderRadius = 0;

    /// A beam sends this whenever it strikes something new.
    Signal<const EffectHit&> CollisionEntered;

    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);
    /// From 0, hidden, to 1.
    float Fade() const { return _fade; }

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    template <class T>
    std::vector<Ref<T>> Parts() const;
    void SetFade(float fade);
    void SwitchParticles();

    bool _visible = true;
    bool _switchDue = false;
    float _fade = 0;
};

}  // namespace Engine
