#pragma once

namespace Engine {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
};

/// Maps a share of time to a share of the way; 0 and 1 stay as they are. The `Back` eases overshoot.
float Eased(Ease ease, float t);

}  // namespace Engine
