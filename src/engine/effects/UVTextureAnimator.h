#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Makes the texture of the renderer beside it flow.
class UVTextureAnimator : public Component {
public:
    static void Describe(Fields<UVTextureAnimator>& fields);

    /// The texture's scale, applied at the start and whenever it changes.
    Vec2 Tiling{1, 1};
    /// Repeats of the texture a second.
    Vec2 Scroll{0, 0};

    Ref<Renderer> Target() const { return Object().Get<Renderer>(); }

private:
    void OnAfterFrame() override;

    std::optional<Vec2> _appliedTiling;
};

}  // namespace Engine
