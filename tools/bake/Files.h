#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path);

/// A name beside `path` that no other thread or process is using.
std::filesystem::path ScratchName(const std::filesystem::path& path);

/// Writes all of the file or none of it, so that bakers running side by side can share one cache.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Bake
