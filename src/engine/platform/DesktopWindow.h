#pragma once

#include <optional>

#include "engine/platform/Screen.h"

struct SDL_Window;

namespace Engine::DesktopWindow {

/// The size that the display itself gives the window, when the window lives on an X display. SDL takes a request for
/// full screen as granted and reports the display's size from then on, even where no window manager carries it out.
std::optional<Resolution> ActualSize(SDL_Window* window);

/// Whether a window manager looks after the window's display, and so may carry out a request for full screen.
bool IsManaged(SDL_Window* window);

/// Lays the window over the whole of its display by itself, for a display that no window manager looks after.
void Cover(SDL_Window* window);

}  // namespace Engine::DesktopWindow
