#pragma once

#include "engine/widgets/input/Interface.h"

namespace Engine {

/// What the pointers and the keys share. For the input code only.
struct InterfaceState {
    /// Whether the object is active, and not a disabled control.
    static bool Responds(Ref<SceneObject> object);

    void Hover(Ref<SceneObject> object, bool isFocus);

    ControlScheme Scheme = ControlScheme::Mouse;
    Ref<SceneObject> Hovered;
    /// The hover was put there by keys, pad or code, and does not follow a resting mouse.
    bool HoverIsFocus = false;
    std::optional<float> TooltipDueAt;
    Ref<SceneObject> TooltipOwner;
    Ref<SceneObject> Selected;
    /// The game also turns the pad's confirm button into a mouse click, which must not count a second time.
    std::int64_t MouseDeafUntilFrame = 0;
    std::int64_t LastFrameRead = -1;
    bool IsRefocusWanted = false;
};

}  // namespace Engine
