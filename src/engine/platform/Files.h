#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reads and crash-safe writes. Failures throw `std::system_error`, naming the file.
namespace Engine::Files {

/// No file the game keeps comes near this; a larger one is not what it seems.
inline constexpr std::size_t MostBytes = 16 << 20;

/// A file that is refused unread, as no stored file could be it: a device, a pipe, a folder, or one of more than
/// `MostBytes`. It cannot be copied either, only moved.
class NotAStoredFile : public std::system_error {
public:
    using std::system_error::system_error;
};

/// The file's bytes, or nothing when there is no such file. A link is followed to what it names.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file, so that a crash or a full disk leaves either the old bytes or the new ones. Each write has a
/// temporary file of its own, so that two at once cannot mix. Where `path` is a link, the file it names is replaced.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the file if it exists.
void Delete(const std::filesystem::path& path);

/// Deletes what writes that never finished, cut short by a crash, left in the folder. Only call it while no other
/// program may be writing there.
void DeleteUnfinishedWrites(const std::filesystem::path& folder);

}  // namespace Engine::Files
