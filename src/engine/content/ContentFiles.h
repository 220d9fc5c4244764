#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

/// The files of the content folders, by their path from such a folder, extension included.
class ContentFiles {
public:
    /// A file in an earlier folder hides one of the same path in a later one.
    static void SetRoots(std::vector<std::filesystem::path> roots);

    /// Adds a file that exists only in memory, and hides any on disk.
    static void Provide(std::string path, std::string text);

    static bool Exists(const std::string& path);
    static std::optional<std::filesystem::path> Locate(const std::string& path);

    /// Throws `ContentError` for a missing file.
    static std::string Read(const std::string& path);
    /// Parses a file once. Throws `ContentError` for one that is missing or malformed.
    static Node Yaml(const std::string& path);

    /// The files below `folder` ("" for all) whose names end in `extension`, sorted, with that ending cut off.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace Engine
