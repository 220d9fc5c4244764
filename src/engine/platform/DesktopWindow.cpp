#include "engine/platform/DesktopWindow.h"

// X's own headers define words such as None and KeyCode, so they stay in this file.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace Engine::DesktopWindow {
namespace {

struct XWindow {
    Display* Shown = nullptr;
    ::Window Id = 0;
};

std::optional<XWindow> OnX(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

/// The window that a window manager names on the root window to say that it runs, if any.
std::optional<::Window> ManagerCheck(Display* display, ::Window window) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                                         &data) == Success;
    std::optional<::Window> named;
    if (read && type == XA_WINDOW && format == 32 && count == 1) named = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return named;
}

/// Asking about a window that has gone away must not end the game.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

std::optional<Resolution> ActualSize(SDL_Window* window) {
    const auto x = OnX(window);
    XWindowAttributes attributes{};
    if (!x || !XGetWindowAttributes(x->Shown, x->Id, &attributes)) return std::nullopt;
    return Resolution{attributes.width, attributes.height};
}

bool IsManaged(SDL_Window* window) {
    const auto x = OnX(window);
    if (!x) return true;
    // A manager that has gone leaves its name behind: it counts only while the window that it names says the same.
    XSync(x->Shown, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    const auto named = ManagerCheck(x->Shown, DefaultRootWindow(x->Shown));
    const bool runs = named && ManagerCheck(x->Shown, *named) == named;
    XSync(x->Shown, False);
    XSetErrorHandler(previous);
    return runs;
}

void Cover(SDL_Window* window) {
    const auto x = OnX(window);
    if (!x) return;
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) return;
    XMoveResizeWindow(x->Shown, x->Id, display.x, display.y, static_cast<unsigned>(display.w),
                      static_cast<unsigned>(display.h));
    XRaiseWindow(x->Shown, x->Id);
    XFlush(x->Shown);
}

}  // namespace Engine::DesktopWindow
