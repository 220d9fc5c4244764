#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct Resolution {
    int Width = 0;
    int Height = 0;

    auto operator<=>(const Resolution&) const = default;
};

/// Reads "540x960". Empty unless both sides are a size that a window can have.
std::optional<Resolution> ParseResolution(std::string_view text);

/// A box of whole pixels, from the bottom left of the window.
struct PixelBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// The area of the window that the game lives in, and how it is displayed.
///
/// A window from 9:20 to 3:4 is all screen. A wider one shows a centred 9:16 screen between bars, a narrower one 9:20.
/// The size may change between any two frames.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Width over height.
    static float Aspect();

    /// Where the screen lies in the window.
    static PixelBox Viewport();
    /// Where it would lie in a window of that size.
    static PixelBox ViewportIn(Resolution window);
    /// The whole window in pixels, bars included.
    static Resolution WindowSize();

    /// The window sizes of a shape, height over width, worth offering on this desktop, smallest first. The present
    /// window's size, or in full screen `WindowedSize()`, is one of them when it has that shape.
    static std::vector<Resolution> Resolutions(float heightOverWidth);
    /// The size of the window out of full screen: the one last asked for, or the largest portrait window that leaves
    /// room on the desktop for a title bar.
    static Resolution WindowedSize();
    /// Asks for a window of this size, or for borderless full screen, in which case the size is kept for later.
    static void SetResolution(Resolution size, bool fullScreen);

    static bool IsFullScreen();
    /// Called while the first scene is created, this decides how the window opens.
    static void SetFullScreen(bool fullScreen);

    /// The size and quality are remembered from run to run.
    static std::span<const std::string_view> QualityNames();
    /// An index into QualityNames: 0 low, 1 medium, 2 high.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// Frames a second while vertical sync is off; 0 is the display's own rate. Each run begins with vertical sync on.
    static int FrameRateCap();
    static void SetFrameRateCap(int framesPerSecond);
    static bool UsesVSync();
    static void SetVSync(bool on);

    /// Keeps the game in a window of this size, whatever the settings say about full screen.
    static void ForceWindow(Resolution size);
    /// The window size last asked for, if any.
    static std::optional<Resolution> WantedWindowSize();
    /// The size asked for since the window last looked, if any.
    static std::optional<Resolution> TakeResizeRequest();
    /// The window reports its size here. Without a window, this is how a test or tool picks one (540x960 at first).
    static void SetWindowSize(Resolution size);
    /// The window reports how much room the desktop has for it.
    static void SetDesktopSize(Resolution size);
};

}  // namespace Engine
