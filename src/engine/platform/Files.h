#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and crash-safe writes. Failures throw `std::system_error`, naming the file.
namespace Engine::Files {

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file, so that a crash or a full disk leaves either the old bytes or the new ones.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the file if it exists.
void Delete(const std::filesystem::path& path);

}  // namespace Engine::Files
