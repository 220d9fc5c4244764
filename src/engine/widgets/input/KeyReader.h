#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Moves the focus with the arrow keys and the direction pad, and clicks it with Return or the pad's bottom button.
/// Escape and the pad's right button go back out of the topmost modal dialog. A screen or dialog that opens, or the
/// one that a closing dialog uncovers, puts the focus on its main action, so that Return takes it at once.
class KeyReader {
public:
    void Read();

private:
    void ReadLayer();
    void ReadDirection();
    void ReadConfirm();
    void ReadBack();

    Vec2 _heldDirection{0, 0};
    float _repeatAt = 0;
    Ref<SceneObject> _pressed;

    /// What is on top: the scene's interface, and the modal dialog over it, if any.
    Ref<Component> _screen, _dialog;
    /// The focus as it was at the end of the last frame.
    Ref<SceneObject> _focused;
    bool _hadFocus = false;
    /// For each dialog open, from the lowest: where the focus was when it opened, to go back there when it closes.
    std::vector<std::pair<Ref<Component>, Ref<SceneObject>>> _openedFrom;
    /// Where the focus goes back to, once it may.
    Ref<SceneObject> _returnTo;
    /// A new screen or dialog waits for its main action, until the pointer moves.
    bool _wantsFocus = false;
    Vec2 _pointerAt{0, 0};
};

}  // namespace Engine
