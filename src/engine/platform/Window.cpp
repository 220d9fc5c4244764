#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/input/Cursor.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/GraphicsContext.h"
#include "engine/platform/Handle.h"

namespace Engine {
namespace {

constexpr Resolution SmallestWindow{180, 320};
constexpr int UsualRefreshRate = 60;
constexpr int LowestFrameRate = 10;

std::string PreferredLanguage() {
    Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

SDL_Cursor* MakeCursor(const CursorImage& image) {
    Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    std::ranges::copy(image.Pixels, static_cast<std::uint8_t*>(surface->pixels));
    return SDL_CreateColorCursor(surface.get(), static_cast<int>(image.Hotspot.x), static_cast<int>(image.Hotspot.y));
}

}  // namespace

void Window::CursorReleaser::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

Window::Window(const char* title) : _window(GraphicsContext::OpenOnDisplay(title)) {
    Application::SetHasWindow();
    Application::SetSystemLanguage(PreferredLanguage());
    SDL_StopTextInput();

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &desktop);
    Screen::SetDesktopSize({desktop.w, desktop.h});

    const Resolution size = Screen::WindowedSize();
    SDL_SetWindowMinimumSize(_window, std::min(SmallestWindow.Width, size.Width),
                             std::min(SmallestWindow.Height, size.Height));
    Resize(size);
    Measure();
}

float Window::BeginFrame() {
    ApplyDisplayMode();
    if (!_frameBegan) SDL_ShowWindow(_window);
    const bool hadInput = _events.Poll(_pixelsPerPoint);
    Measure();

    const auto now = Clock::now();
    if (hadInput) _lastInput = now;
    const std::chrono::duration<float> elapsed = now - _frameBegan.value_or(now);
    _frameBegan = now;
    return elapsed.count();
}

void Window::EndFrame() {
    SDL_GL_SwapWindow(_window);
    ApplyCursor();

    const int limit = FrameRateLimit();
    _nextFrameDue = std::max(_nextFrameDue + Clock::duration(std::chrono::seconds(1)) / limit, Clock::now());
    if (limit < UsualFrameRateLimit()) {
        // A frame that input brings early is the one that the next is counted from: the rest's due time has passed
        // with it, and would otherwise hold back the quick frames that follow.
        if (AwaitInputUntil(_nextFrameDue)) _nextFrameDue = Clock::now();
    } else {
        std::this_thread::sleep_until(_nextFrameDue);
    }
}

// A resting window answers the first touch at once, not when its next slow frame is due. Any event ends the wait,
// and the next frame reads it.
bool Window::AwaitInputUntil(Clock::time_point due) {
    for (auto now = Clock::now(); now < due; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1) return true;
    }
    return false;
}

void Window::ApplyDisplayMode() {
    if (_fullScreen != Screen::IsFullScreen()) {
        _fullScreen = Screen::IsFullScreen();
        SDL_SetWindowFullscreen(_window, _fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Full screen is the window manager's to grant. Where none runs, the window takes the display by itself, and
        // gives it back the same way.
        if (!DesktopWindow::IsManaged(_window)) {
            if (_fullScreen)
                DesktopWindow::Cover(_window);
            else
                Resize(Screen::TakeResizeRequest().value_or(_windowedSize));
        }
    }
    if (!_fullScreen) {
        if (auto size = Screen::TakeResizeRequest()) Resize(*size);
    }
    if (_vSync != Screen::UsesVSync()) {
        _vSync = Screen::UsesVSync();
        SDL_GL_SetSwapInterval(*_vSync ? 1 : 0);
    }
}

void Window::Resize(Resolution size) {
    const int centre =
        static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(_window), 0)));
    SDL_SetWindowSize(_window, size.Width, size.Height);
    SDL_SetWindowPosition(_window, centre, centre);
    _windowedSize = size;
}

void Window::ApplyCursor() {
    const Cursor::Changes changes = Cursor::TakeChanges();
    if (changes.Image) {
        decltype(_cursor) cursor(MakeCursor(*Cursor::Image()));
        if (cursor) SDL_SetCursor(cursor.get());
        _cursor = std::move(cursor);
    }
    if (changes.MovedTo && Application::HasFocus()) {
        const Vec2 point = glm::round(DeviceEvents::ScreenToWindow(*changes.MovedTo) / _pixelsPerPoint);
        SDL_WarpMouseInWindow(_window, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    SDL_ShowCursor(Cursor::IsVisible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetWindowMouseGrab(_window, Cursor::IsConfined() ? SDL_TRUE : SDL_FALSE);
}

void Window::Measure() {
    // The game draws for the window that is there, whatever was asked of the window manager.
    if (const auto actual = DesktopWindow::ActualSize(_window)) {
        Screen::SetWindowSize(*actual);
        _pixelsPerPoint = 1;
        return;
    }
    Resolution pixels;
    int widthInPoints = 0;
    SDL_GL_GetDrawableSize(_window, &pixels.Width, &pixels.Height);
    SDL_GetWindowSize(_window, &widthInPoints, nullptr);
    Screen::SetWindowSize(pixels);
    if (widthInPoints > 0) _pixelsPerPoint = static_cast<float>(pixels.Width) / static_cast<float>(widthInPoints);
}

int Window::FrameRateLimit() const {
    const std::chrono::duration<float> quiet = Clock::now() - _lastInput;
    const int resting = FramePacing::MostFramesPerSecond(quiet.count());
    const int usual = UsualFrameRateLimit();
    return resting > 0 ? std::min(resting, usual) : usual;
}

int Window::UsualFrameRateLimit() const {
    if (!Screen::UsesVSync() && Screen::FrameRateCap() > 0) return std::max(Screen::FrameRateCap(), LowestFrameRate);

    // Some drivers, and all of them for a hidden window, do not wait for the display. One frame above its rate keeps
    // out of the way of those that do.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    return (mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate) + 1;
}

}  // namespace Engine
