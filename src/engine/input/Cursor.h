#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct CursorImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  ///< RGBA with straight alpha, top row first
    Vec2 Hotspot{};                    ///< pixels from the top left
};

/// The system's mouse pointer while it is over the game's window.
class Cursor {
public:
    static bool IsVisible();
    static void SetVisible(bool visible);

    static bool IsConfined();
    static void SetConfined(bool confined);

    /// Null while the system's own arrow shows.
    static const CursorImage* Image();
    static void SetImage(CursorImage image);

    /// Moves the pointer to a point of the screen (kept inside it). Input::MousePosition follows in the next frame.
    static void MoveTo(Vec2 position);

    /// What the window has yet to pass on to the system.
    struct Changes {
        bool Image = false;
        std::optional<Vec2> MovedTo;
    };
    static Changes TakeChanges();
};

}  // namespace Engine
