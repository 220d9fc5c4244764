#pragma once

#include <cstdint>

#include "engine/Runtime.h"

namespace Korvane {

inline constexpr const char* FirstScene = "intro";

/// What the game runs on, in its own window or inside a tool: its types, and the content beside the executable.
Engine::RuntimeOptions LaunchOptions(const std::filesystem::path& dataFolder, std::uint64_t seed);

}  // namespace Korvane
