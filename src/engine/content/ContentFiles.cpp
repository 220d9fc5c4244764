/*
 * Finds, reads and parses content files from memory or from the root folders, all through one
 * shared Sources. Read looks in memory first and then takes the first root that Locate finds the
 * file in; Yaml caches what it parses from that text.
 */
#include "engine/content/ContentFiles.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/scene/State.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Both maps are keyed by the path with its extension. A parsed document stays until Provide
// replaces that path.
struct Sources {
    std::vector<fs::path> Roots;
    std::map<std::string, std::string> InMemory;
    std::map<std::string, Node> Parsed;
};

// Paths can come from saved records, and must not lead out of the content folders.
bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::count(path, "..") == 0; }

}  // namespace

void ContentFiles::SetRoots(std::vector<fs::path> roots) { State<Sources>().Roots = std::move(roots); }

void ContentFiles::Provide(std::string path, std::string text) {
    // Without this, Yaml would go on returning the old document. It comes first because the next
    // line moves `path` away.
    State<Sources>().Parsed.erase(path);
    State<Sources>().InMemory[std::move(path)] = std::move(text);
}

bool ContentFiles::Exists(const std::string& path) { return State<Sources>().InMemory.contains(path) || Locate(path); }

std::optional<fs::path> ContentFiles::Locate(const std::string& path) {
    // A ".." component is refused even in a/../b, which would end up inside; a name such as a..b
    // passes.
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : State<Sources>().Roots) {
        if (std::error_code ignored; fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

std::string ContentFiles::Read(const std::string& path) {
    const auto& inMemory = State<Sources>().InMemory;
    if (const auto found = inMemory.find(path); found != inMemory.end()) return found->second;

    // A path that was not located becomes an empty one, which fails to open and so reaches the
    // same throw.
    std::ifstream file(Locate(path).value_or(fs::path()), std::ios::binary);
    if (!file) throw ContentError("there is no file '" + path + "'");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Node ContentFiles::Yaml(const std::string& path) {
    auto& parsed = State<Sources>().Parsed;
    const auto found = parsed.find(path);
    // The right side of an assignment is evaluated first, so a throw from Read or Parse leaves no
    // empty node in the cache.
    return found != parsed.end() ? found->second : parsed[path] = Node::Parse(Read(path), path);
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) {
    // The added slash keeps "levels" from matching levels2/a.yaml.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::set<std::string> found;
    const auto consider = [&](const std::string& path) {
        if (path.starts_with(prefix) && path.ends_with(extension)) {
            found.insert(path.substr(0, path.size() - extension.size()));
        }
    };

    for (const auto& [path, text] : State<Sources>().InMemory) consider(path);
    for (const fs::path& root : State<Sources>().Roots) {
        std::error_code missing;
        // A root without this folder sets `missing` and gives an end iterator, so the loop is
        // skipped.
        for (const auto& entry : fs::recursive_directory_iterator(root / prefix, missing)) {
            if (entry.is_regular_file()) consider(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace Engine
