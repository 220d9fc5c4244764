#pragma once

struct SDL_Window;

namespace Engine {

/// The one OpenGL ES 3.0 context of the process. Once made it stays until the process ends, through any number of
/// games.
class GraphicsContext {
public:
    /// Makes the context current, with a default framebuffer (8-bit RGB, no depth) of Screen::WindowSize(). A run
    /// without a window gets an offscreen one on the first call. Throws PlatformError if the machine has no OpenGL
    /// ES 3.
    static void Require();

    /// Whether there is a context: false until something is drawn, and again while the process shuts down.
    static bool Exists();

private:
    friend class Window;

    /// Makes the context in a hidden window on the player's display instead.
    static SDL_Window* OpenOnDisplay(const char* title);
};

}  // namespace Engine
