#include "FuzzGame.h"

#include <cstdio>
#include <cstdlib>

#include "app/Launch.h"
#include "engine/platform/Log.h"

namespace Korvane::Fuzz {

void EnsureGame() {
    // Never ended: at exit, the statics that a game's end needs may be gone before it.
    static Engine::Runtime* game = nullptr;
    if (game) return;
    game = new Engine::Runtime(LaunchOptions({}, 1));
    // What a damaged record makes the game say is not the point here, and would drown the fuzzer's own lines.
    Engine::Log::Redirect([](Engine::LogLevel, const std::string&) {});
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace Korvane::Fuzz
