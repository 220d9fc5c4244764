#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks something that has the keys to itself while it shows, such as an open list: the Escape that closes it must
/// not also close the screen below.
class KeyGrab : public Component {
public:
    /// Shortcuts ask this first. It holds until the end of the frame in which the last grab goes.
    static bool IsHeld();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
