#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

/// Marks a dialog, panel or screen that has the player to itself while it shows. The pointer, the wheel, drags, the
/// focus and the keys reach only what lies inside the topmost one, the last to have opened, and Escape and the pad's
/// cancel button click its `Back`. It holds while its object is active, the component enabled and its widget on
/// screen; a dialog switches it off as it begins to close.
class Modal : public Component {
public:
    static void Describe(Fields<Modal>& fields);

    /// The one in force in this frame, or null. The first question of a frame settles it, so that what a key opens or
    /// closes in that frame does not take the same key again.
    static Ref<Modal> Topmost();
    /// Whether the player's input may reach the object: nothing modal is in force, or the object lies inside the
    /// topmost one.
    static bool Admits(const SceneObject& object);
    /// Clicks the `Back` of the topmost one, and tells whether there was one to click.
    static bool GoBack();

    /// The control that means "back" here: a close button, or the harmless answer of a question. Null: none.
    Ref<SceneObject> Back;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsInForce() const;

    std::int64_t _openedAt = 0;
};

}  // namespace Engine
