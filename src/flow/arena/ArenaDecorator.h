#pragma once

#include "flow/arena/ArenaSettings.h"

namespace Korvane {

/// Dresses the arena for one run in a parallax layer and a background, each drawn at random, then removes itself.
class ArenaDecorator : public Component {
public:
    static void Describe(Fields<ArenaDecorator>& fields);

private:
    void OnCreate() override;

    Ref<DecoratorSettings> _settings;
    /// What the parallax layer hangs from.
    Ref<SceneObject> _scrollableBackground;
    /// Has the renderer and the texture scroller that take the material.
    Ref<SceneObject> _background;
};

}  // namespace Korvane
