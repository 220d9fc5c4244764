#include "engine/platform/GraphicsContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/Handle.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/Screen.h"

#ifdef __SANITIZE_ADDRESS__
/// Mesa's software renderer and the desktop bus that SDL talks to lose a few blocks of their own.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace Engine {
namespace {

/// Outside Graphics, so that it can still be read while statics are being destroyed.
bool contextExists = false;

/// The context is left for the end of the process to clear away. Closing it sooner unloads the driver, and all
/// that the driver still holds is then reported as leaked.
struct Graphics {
    SDL_Window* Surface = nullptr;
    SDL_GLContext Context = nullptr;
    Resolution Size;
    bool OnDisplay = false;

    ~Graphics() { contextExists = false; }
};

/// Made after the driver is loaded, so the context counts as gone before the driver's own statics are destroyed.
Graphics& Shared() {
    static Graphics graphics;
    return graphics;
}

[[noreturn]] void FailForLackOfOpenGl() {
    throw PlatformError(fmt::format("This machine's graphics driver does not offer OpenGL ES 3 ({}).", SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
bool StartDisplayDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (auto [variable, driver] : {std::pair{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}}) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (IsSet(variable) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

void StartOffscreenDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Nobody reads events in such a run, so a signal has to end it the ordinary way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailForLackOfOpenGl();
}

/// Gives the context a new surface of the window's size, making the context first if there is none.
void OpenSurface(const char* title, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Resolution size = Screen::WindowSize();
    Handle<SDL_Window, SDL_DestroyWindow> surface(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED,
                                                                   SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                                                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags));
    if (!surface) FailForLackOfOpenGl();

    Graphics& graphics = Shared();
    if (!graphics.Context) graphics.Context = SDL_GL_CreateContext(surface.get());
    if (!graphics.Context || SDL_GL_MakeCurrent(surface.get(), graphics.Context) != 0) FailForLackOfOpenGl();
    if (graphics.Surface) SDL_DestroyWindow(graphics.Surface);
    graphics.Surface = surface.release();
    graphics.Size = size;
    contextExists = true;
}

}  // namespace

void GraphicsContext::Require() {
    // An offscreen surface cannot be resized, only replaced.
    if (contextExists && (Shared().OnDisplay || Shared().Size == Screen::WindowSize())) return;
    StartOffscreenDriver();
    OpenSurface("", 0);
}

bool GraphicsContext::Exists() { return contextExists; }

SDL_Window* GraphicsContext::OpenOnDisplay(const char* title) {
    if (!StartDisplayDriver()) throw PlatformError("There is no display to open a window on.");
    OpenSurface(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Shared().OnDisplay = true;
    return Shared().Surface;
}

}  // namespace Engine
