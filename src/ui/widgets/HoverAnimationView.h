#pragma once

#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// The wave of light that runs along the hovered button. There is one, which moves from button to button.
class HoverAnimationView : public Component, public ComponentSingleton<HoverAnimationView> {
public:
    static void Describe(Fields<HoverAnimationView>& fields);

    static void Show(SceneObject& target);
    static void Hide();

    Ref<SceneObject> AnimContainer;
    /// A button this wide, in pixels, or narrower counts as small.
    float SizeThreshold = 0;
    float SmallBtnScale = 1;
    float SmallBtnAnimSpeed = 1.5f;

private:
    void OnCreate() override { BecomeInstance(); }

    void Fit(const SceneObject& target);
};

}  // namespace Korvane
