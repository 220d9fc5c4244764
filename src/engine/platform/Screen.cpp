/*
 * Holds the window's size, the desktop's size and the display settings in one shared state, and
 * derives from them the part of the window that the game draws in. Requests and results travel
 * separately: SetResolution leaves a request, TakeResizeRequest hands it over, and Width and
 * Height change only once SetWindowSize reports a new size. The window size and quality also go to
 * Preferences, while full screen, vertical sync and the frame rate cap live in the state alone.
 */
#include "engine/platform/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
constexpr std::array<std::string_view, 3> Qualities = {"Low", "Medium", "High"};
constexpr int UsualHeights[] = {640, 720, 800, 960, 1280, 1600, 1920, 2160, 2560};
/// How far a size may stray from a shape, for whole pixels, and still count as having it.
constexpr float ShapeTolerance = 0.01f;

constexpr std::string_view WindowSizeKey = "Screen.WindowSize";
constexpr std::string_view QualityKey = "Screen.Quality";

struct ScreenState {
    Resolution Window{540, 960};
    Resolution Desktop{1920, 1080};
    // While set, this outranks the stored size and makes IsFullScreen false.
    std::optional<Resolution> Forced;
    // Handed out once and then cleared. A second request before that replaces the first.
    std::optional<Resolution> ResizeRequest;
    bool FullScreen = false;
    bool ToldOfStoredSize = false;
    // Each run begins in step with the display.
    int FrameRateCap = 0;
    bool VSync = true;
};

ScreenState& Current() { return State<ScreenState>(); }

void Remember(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Flush();
}

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars stops at the first character that is no digit, so the end is checked to refuse
    // text such as "540px".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (side < SmallestSide || side > LargestSide) return std::nullopt;
    return side;
}

}  // namespace

std::optional<Resolution> ParseResolution(std::string_view text) {
    // Splits at the first x. In "540x960x2" the second part is "960x2", which ParseSide refuses.
    size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    auto width = ParseSide(text.substr(0, cross));
    auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Resolution{*width, *height};
}

int Screen::Width() { return Viewport().Width; }
int Screen::Height() { return Viewport().Height; }

Vec2 Screen::Size() {
    PixelBox box = Viewport();
    return {box.Width, box.Height};
}

float Screen::Aspect() {
    Vec2 size = Size();
    return size.x / size.y;
}

PixelBox Screen::Viewport() { return ViewportIn(WindowSize()); }

PixelBox Screen::ViewportIn(Resolution window) {
    auto [width, height] = window;
    // Products of whole numbers compare the shapes without rounding, and adding 8 rounds the width
    // to the nearest pixel. A 1920x1080 window gives (9720 + 8) / 16 = 608, with 656 pixels to the
    // left of it.
    if (width * 4 > height * 3) width = (height * 9 + 8) / 16;
    // No window is both too wide and too narrow, so at most one side is cut. A 400x1000 window
    // gives a height of 8000 / 9 = 888, with 56 pixels below it.
    if (window.Width * 20 < height * 9) height = window.Width * 20 / 9;
    return {(window.Width - width) / 2, (window.Height - height) / 2, width, height};
}

Resolution Screen::WindowSize() { return Current().Window; }

std::vector<Resolution> Screen::Resolutions(float heightOverWidth) {
    const auto hasShape = [heightOverWidth](Resolution size) {
        const float shape = static_cast<float>(size.Height) / static_cast<float>(size.Width);
        // The tolerance is relative to the shape: for 16:9, about 1.778, it is about 0.018 either
        // way.
        return std::abs(shape - heightOverWidth) <= ShapeTolerance * heightOverWidth;
    };
    // Full screen covers the display; what the player leaves it for is the window.
    const Resolution present = IsFullScreen() ? WindowedSize() : Resolution{Width(), Height()};
    const Resolution desktop = Current().Desktop;
    std::vector<Resolution> sizes;
    // The present size is listed even if it exceeds the desktop. The loop skips it so that it does
    // not appear twice.
    if (hasShape(present)) sizes.push_back(present);
    for (const int height : UsualHeights) {
        const Resolution size{static_cast<int>(std::lround(static_cast<float>(height) / heightOverWidth)), height};
        if (size != present && size.Width <= desktop.Width && size.Height <= desktop.Height) sizes.push_back(size);
    }
    // Orders by width, then by height, as the members of Resolution are declared.
    std::ranges::sort(sizes);
    return sizes;
}

Resolution Screen::WindowedSize() {
    if (const auto wanted = WantedWindowSize()) return *wanted;
    const Resolution desktop = Current().Desktop;
    // Takes the largest 9:16 unit that fits nine tenths of the height and the full width. A
    // 1920x1080 desktop gives min(972 / 16, 1920 / 9) = 60, so 540x960. The floor of 1 keeps a
    // tiny desktop from giving an empty window.
    const int unit = std::max(std::min(desktop.Height * 9 / 10 / 16, desktop.Width / 9), 1);
    return {9 * unit, 16 * unit};
}

void Screen::SetResolution(Resolution size, bool fullScreen) {
    // Confirming the present size must leave alone a window that the player has shaped by hand, bars and all.
    if (size != Resolution{Width(), Height()}) {
        Current().ResizeRequest = size;
        // A forced window stays forced but takes the new size; otherwise WantedWindowSize would go
        // on returning the old one.
        if (Current().Forced) Current().Forced = size;
        Preferences::SetString(WindowSizeKey, fmt::format("{}x{}", size.Width, size.Height));
        Preferences::Flush();
    }
    SetFullScreen(fullScreen);
}

// Forcing a window only masks the flag, which SetFullScreen still records.
bool Screen::IsFullScreen() { return Current().FullScreen && !Current().Forced; }
void Screen::SetFullScreen(bool fullScreen) { Current().FullScreen = fullScreen; }

std::span<const std::string_view> Screen::QualityNames() { return Qualities; }

int Screen::QualityLevel() {
    constexpr int best = std::ssize(Qualities) - 1;
    // The level is stored as given and clamped on reading: a stored 7 reads as 2, and with nothing
    // stored the best level applies.
    return std::clamp(Preferences::GetInt(QualityKey, best), 0, best);
}

void Screen::SetQualityLevel(int level) { Remember(QualityKey, level); }

int Screen::FrameRateCap() { return Current().FrameRateCap; }
void Screen::SetFrameRateCap(int framesPerSecond) { Current().FrameRateCap = std::max(framesPerSecond, 0); }

bool Screen::UsesVSync() { return Current().VSync; }
void Screen::SetVSync(bool on) { Current().VSync = on; }

void Screen::ForceWindow(Resolution size) { Current().Forced = size; }

std::optional<Resolution> Screen::WantedWindowSize() {
    if (Current().Forced) return Current().Forced;
    const std::string stored = Preferences::GetString(WindowSizeKey);
    const auto size = ParseResolution(stored);
    // The stored text stays as it is until the player chooses a size.
    if (!size && !stored.empty() && !std::exchange(Current().ToldOfStoredSize, true)) {
        Log::Warning("The stored window size \"{}\" is not one that a window can have; the window takes a size that "
                     "fits the desktop",
                     stored);
    }
    return size;
}

std::optional<Resolution> Screen::TakeResizeRequest() { return std::exchange(Current().ResizeRequest, std::nullopt); }

// With both sides at least 1, ViewportIn never returns an empty box, and Aspect never divides by
// zero.
void Screen::SetWindowSize(Resolution size) { Current().Window = {std::max(size.Width, 1), std::max(size.Height, 1)}; }
void Screen::SetDesktopSize(Resolution size) { Current().Desktop = size; }

}  // namespace Engine
