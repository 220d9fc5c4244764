#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Moves the focus with the arrow keys and the direction pad, and clicks it with Return or the pad's bottom button.
class KeyReader {
public:
    void Read();

private:
    void ReadDirection();
    void ReadConfirm();

    Vec2 _heldDirection{0, 0};
    float _repeatAt = 0;
    Ref<SceneObject> _pressed;
};

}  // namespace Engine
