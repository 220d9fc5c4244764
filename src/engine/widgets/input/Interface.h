#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// What the player last worked the interface with. `Controller` is keys and pad alike.
enum class ControlScheme { Mouse, Touch, Controller };

/// The player's hold on the interface as a whole: what is hovered, what is selected, what lies under a point.
class Interface {
public:
    static ControlScheme Scheme();

    /// The object of the topmost hit area at a point of the screen. `ignored` and all inside it are looked through, and
    /// so is everything outside the modal dialog that is open.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint, Ref<SceneObject> ignored = nullptr);

    /// Under the mouse, last touched, or in the focus of the keys and pad.
    static Ref<SceneObject> Hovered();
    /// Puts the focus there, until the player points somewhere. Null clears it.
    static void SetHovered(Ref<SceneObject> object);
    /// Last pressed.
    static Ref<SceneObject> Selected();
    static void SetSelected(Ref<SceneObject> object);

    /// Tells the object's listeners of a click, unless its button is disabled.
    static void Click(Ref<SceneObject> object);
    /// For whoever has acted on a pad button: drops the mouse click that a pad-driven pointer makes of that press.
    static void IgnoreNextClick();

    /// For a screen that has changed its page: the focus goes to the new page's main action, as on a new screen.
    static void Refocus();

    /// Shows the object's tooltip at once, in place of any other.
    static void ShowTooltip(Ref<SceneObject> object);
    static void HideTooltip();

    /// Turns this frame's input into messages. The roots call it; only a frame's first call does anything.
    static void ReadInput();
};

}  // namespace Engine
