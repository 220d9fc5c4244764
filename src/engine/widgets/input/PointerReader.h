#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

/// Turns fingers and the mouse into hovers, presses, clicks and drags. Each finger acts on its own, so that one can
/// press a button while another flies the ship.
class PointerReader {
public:
    void Read();

private:
    /// One pointer, from its press to its release.
    struct Gesture {
        Pointer State;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        Ref<SceneObject> Under;
        bool CanDrag = true;
        std::int64_t SeenInFrame = 0;
    };

    void ReadMouse();
    void Follow(int id, Vec2 screenPoint, bool began, bool ended);
    void Press(int id, Vec2 screenPoint);
    static void Move(Gesture& gesture, Vec2 screenPoint);
    static void TryDrag(Gesture& gesture);
    static void Release(const Gesture& gesture, bool mayClick);

    std::map<int, Gesture> _gestures;
    Vec2 _mouseWasAt = Input::MousePosition();
    bool _mouseHasPointed = false;
};

}  // namespace Engine
