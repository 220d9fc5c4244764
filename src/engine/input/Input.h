#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace Engine {

enum class FingerPhase { Began, Moved, Resting, Ended };

/// One finger on the screen. It is listed from the frame it began to the frame it ended, and never does both in one.
struct Finger {
    /// The id of the finger that the left mouse button stands in for.
    static constexpr int MouseId = -1;

    int Id = 0;
    FingerPhase Phase = FingerPhase::Began;
    Vec2 Position{};
    Vec2 Delta{};  ///< since the previous frame
    Vec2 StartPosition{};

    bool IsMouse() const { return Id == MouseId; }
};

/// What the player is doing this frame. Positions are screen pixels from the bottom left (see Screen).
class Input {
public:
    /// The key went down this frame. A press always lasts at least one frame.
    static bool KeyDown(KeyCode key);
    static bool KeyHeld(KeyCode key);
    /// The key came up this frame.
    static bool KeyUp(KeyCode key);

    /// The fingers in the order they landed. The left mouse button is one; once that one has moved it reports Moved
    /// until it is released, because a real finger is never quite still. A real finger is not a mouse button.
    static std::span<const Finger> Fingers();

    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    /// Whether the mouse, rather than a touch screen, was the last to point at something: only then is there hovering.
    static bool IsMouseInUse();
    /// Notches turned this frame, positive away from the player.
    static float Wheel();

    /// The value of a named axis: -1 to 1, positive right and up; pixels moved for the mouse's. Unknown names log an
    /// error and read 0.
    ///
    ///   Horizontal, Vertical                               left stick, arrow keys
    ///   HorizontalUI, VerticalUI                           left stick
    ///   XboxDPadX, XboxDPadY                               direction pad
    ///   XboxRightStickHorizontal, XboxRightStickVertical   right stick
    ///   XboxLeftTrigger, XboxRightTrigger                  triggers, 0 to 1
    ///   HorizontalSlider                                   right stick
    ///   MouseX, MouseY                                     mouse movement
    static float Axis(std::string_view name);
    static bool HasAxis(std::string_view name);

    /// The connected gamepads in the order they were plugged in. Their buttons and sticks all act as one pad.
    static std::vector<std::string> GamepadNames();

    /// Queues an event for the next frame. Nothing posted here leaves the game's own window.
    static void Post(InputEvent event);
    /// Queues a press and, for the frame after it, the release.
    static void PostPress(KeyCode key);

    /// Takes in the queued events. The frame loop calls this first of all.
    static void BeginFrame();
};

}  // namespace Engine
