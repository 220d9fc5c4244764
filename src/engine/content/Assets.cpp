#include "engine/content/Assets.h"

#include <map>
#include <set>
#include <typeindex>

#include "engine/platform/Log.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

struct Entry {
    std::unique_ptr<Asset> Loaded;
    std::string Problem;
    std::string Origin;
};

struct AssetCache {
    std::map<std::pair<std::type_index, std::string>, Entry> Entries;
    std::set<std::string> Reported;
    std::vector<Asset*> InLoadOrder;
};

}  // namespace

bool Assets::IsKnown(Kind kind, const std::string& path) {
    const auto& entries = State<AssetCache>().Entries;
    const auto found = entries.find({kind.Type, path});
    return found != entries.end() && found->second.Loaded;
}

std::size_t Assets::LoadCount() { return State<AssetCache>().InLoadOrder.size(); }

std::span<Asset* const> Assets::LoadedSince(std::size_t first) {
    const std::span<Asset* const> all = State<AssetCache>().InLoadOrder;
    return all.subspan(std::min(first, all.size()));
}

Asset* Assets::Fetch(Kind kind, const std::string& path) {
    try {
        return &FetchOrThrow(kind, path);
    } catch (const ContentError& error) {
        // A broken file breaks every file that uses it, and is one fault: it is told once, as its first user met it.
        if (State<AssetCache>().Reported.insert(error.Origin()).second) Log::Error("{}", error.what());
        return nullptr;
    }
}

Asset& Assets::FetchOrThrow(Kind kind, const std::string& path) {
    const auto [position, isNew] = State<AssetCache>().Entries.try_emplace({kind.Type, path});
    Entry& entry = position->second;
    if (isNew) {
        // Cached before it is read, so that assets can refer to each other.
        entry.Loaded = kind.Make();
        entry.Loaded->_path = path;
        try {
            entry.Loaded->Load();
            State<AssetCache>().InLoadOrder.push_back(entry.Loaded.get());
        } catch (const ContentError& error) {
            entry = {nullptr, error.what(), error.Origin()};
        }
    }
    if (!entry.Loaded) throw ContentError(entry.Problem, entry.Origin);
    return *entry.Loaded;
}

}  // namespace Engine
