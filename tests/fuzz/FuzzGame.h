#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every harness shares: a game to read with, and the one function that each defines.
namespace Korvane::Fuzz {

/// Starts a game with the real content, once, in a temporary data folder, and leaves it running.
void EnsureGame();

/// Stops the run at once if a record that was read does not come back the same from what it writes.
void Require(bool condition, const char* what);

}  // namespace Korvane::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
