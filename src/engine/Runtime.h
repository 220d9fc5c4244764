#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {

class TypeRegistry;

struct RuntimeOptions {
    /// Searched in order.
    std::vector<std::filesystem::path> ContentRoots;
    /// Where saves and preferences live; empty for a temporary folder.
    std::filesystem::path DataFolder;
    /// Where the account's saved games live; empty for no account.
    std::filesystem::path CloudFolder{};
    std::uint64_t Seed = 1;
    /// Adds the game's own types to the engine's.
    std::function<void(TypeRegistry&)> RegisterTypes;
};

/// One game from its beginning to its end. A process holds one at a time, and any number in turn.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame of `realSeconds`. `draw`, if given, is called when the frame is ready to be shown.
    void Frame(float realSeconds, const std::function<void()>& draw = {});
};

}  // namespace Engine
