#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Screen.h"

struct SDL_Window;
struct SDL_Cursor;

namespace Engine {

/// The game's window on the player's display. It does what Screen and Cursor ask for, and feeds Input.
class Window {
public:
    /// Opens the window hidden, so that the first scene can choose its mode. Throws PlatformError without a display or
    /// OpenGL ES 3.
    explicit Window(const char* title);

    /// Shows the window in the mode asked for, takes in the system's events, and returns the seconds since the last
    /// call.
    float BeginFrame();

    /// Shows what was drawn, then sleeps until the next frame is due.
    void EndFrame();

private:
    using Clock = std::chrono::steady_clock;

    struct CursorReleaser {
        void operator()(SDL_Cursor* cursor) const;
    };

    void ApplyDisplayMode();
    void Resize(Resolution size);
    void ApplyCursor();
    void Measure();
    int FrameRateLimit() const;
    /// Whether an event came before `due`.
    bool AwaitInputUntil(Clock::time_point due);
    int UsualFrameRateLimit() const;

    SDL_Window* _window;
    DeviceEvents _events;
    std::unique_ptr<SDL_Cursor, CursorReleaser> _cursor;
    float _pixelsPerPoint = 1;

    // What was last asked of the system.
    bool _fullScreen = false;
    Resolution _windowedSize;
    std::optional<bool> _vSync;

    std::optional<Clock::time_point> _frameBegan;
    Clock::time_point _nextFrameDue;
    Clock::time_point _lastInput = Clock::now();
};

}  // namespace Engine
