#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace Engine {

/// Passes what the system reports (keys, mouse, touch screen, gamepads, focus, requests to close) on to Input and
/// Application. It needs no window, so a test can plug in a virtual gamepad.
class DeviceEvents {
public:
    DeviceEvents();
    ~DeviceEvents();

    /// Call once before each frame, and learn whether anything came in. On a dense display the system counts in points
    /// of more than one pixel.
    bool Poll(float pixelsPerPoint = 1);

    /// The window's pixel, from its top left, that a point of the screen lies on.
    static Vec2 ScreenToWindow(Vec2 position);

private:
    class Translator;
    std::unique_ptr<Translator> _translator;
};

}  // namespace Engine
