// Preloaded into the game by `korvane-bench launch`, to tell it when the game's own code began, when its window was
// made, when the window was shown and when the first frame went to the screen. It writes lines such as
// "frame NANOSECONDS", on the monotonic clock, to the file descriptor named by KORVANE_BENCH_FD, and does nothing
// more; without that variable it does nothing at all.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;
using SDL_GLContext = void*;

namespace {

int Descriptor() {
    static const int descriptor = [] {
        const char* text = std::getenv("KORVANE_BENCH_FD");
        if (!text) return -1;
        const int number = std::atoi(text);
        // Whatever the game starts in turn is not timed.
        unsetenv("KORVANE_BENCH_FD");
        fcntl(number, F_SETFD, FD_CLOEXEC);
        return number;
    }();
    return descriptor;
}

void Stamp(const char* what) {
    if (Descriptor() < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", what,
                                     static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    if (length > 0) (void)!write(Descriptor(), line, static_cast<std::size_t>(length));
}

/// Once, the first time it is called.
void StampOnce(bool& stamped, const char* what) {
    if (!stamped) Stamp(what);
    stamped = true;
}

/// The libraries are loaded by now, and the game's statics are about to be made.
[[gnu::constructor]] void Loaded() { Stamp("main"); }

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    static const auto next = Next<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
    SDL_GLContext context = next(window);
    static bool stamped = false;
    StampOnce(stamped, "window");
    return context;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto next = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    next(window);
    static bool stamped = false;
    StampOnce(stamped, "frame");
}

extern "C" void SDL_ShowWindow(SDL_Window* window) {
    static const auto next = Next<void (*)(SDL_Window*)>("SDL_ShowWindow");
    next(window);
    static bool stamped = false;
    StampOnce(stamped, "shown");
}
