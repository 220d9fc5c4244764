// korvane-bake OUTPUT SPRITE_FOLDER...
// Bakes every SVG under the folders into OUTPUT: a tile of pixels for each, and the index that places them on pages.

#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <thread>

#include "AtlasPacker.h"
#include "Files.h"
#include "TileCache.h"

namespace fs = std::filesystem;
using namespace Bake;
using Engine::SpriteIndex;

namespace {

using Sources = std::vector<std::pair<std::string, fs::path>>;

// Names each sprite by its path under the folder it was found in, without the extension:
// `ui/Button.svg` becomes `ui/Button`. Two folders that hold the same relative path therefore
// clash, which ends the bake. The map sorts by name, so the result does not depend on the order in
// which the disk lists its files.
Sources FindSources(std::span<char*> folders) {
    std::map<std::string, fs::path> byName;
    for (const fs::path folder : folders) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".svg") continue;
            const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
            if (!byName.emplace(name, file).second) throw std::runtime_error("two sprites are named " + name);
        }
    }
    return {byName.begin(), byName.end()};
}

// Workers draw indices from one shared counter until it runs past the end. Each writes only the
// slot of its own index in a vector that is already full size, so no lock is needed and the
// sprites keep the order of `sources`.
std::vector<NamedSprite> RenderAll(const Sources& sources, const TileCache& cache) {
    std::vector<NamedSprite> sprites(sources.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> failures = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < sources.size(); i = next++) {
            const auto& [name, file] = sources[i];
            try {
                // An exception that left a worker thread would end the whole program, so failures
                // are counted here and thrown after the join.
                sprites[i] = {name, cache.Get(file)};
            } catch (const std::exception& error) {
                std::cerr << file.string() + ": " + error.what() + '\n';
                ++failures;
            }
        }
    };
    // `hardware_concurrency` may answer 0, and one worker is needed at least.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
    // Destroying a `jthread` joins it, so `failures` and `sprites` are complete from here on.
    workers.clear();
    if (failures > 0) throw std::runtime_error(std::to_string(failures) + " sprite(s) could not be baked");
    return sprites;
}

/// Leaves exactly the sprites' tiles in the folder: links into the cache where that is possible, else copies.
void PublishTiles(const std::vector<NamedSprite>& sprites, const TileCache& cache, const fs::path& folder) {
    fs::create_directories(folder);
    // Everything in the folder counts as stale until a sprite claims it.
    std::set<fs::path> stale(fs::directory_iterator(folder), fs::directory_iterator{});
    for (const NamedSprite& sprite : sprites) {
        const fs::path tile = folder / sprite.Baked.Tile;
        stale.erase(tile);
        // Sprites with identical SVGs share one tile name, so a later one finds the tile in place.
        if (fs::exists(tile)) continue;
        std::error_code cannotLink;
        // A hard link cannot cross file systems, hence the copy below.
        fs::create_hard_link(cache.TilePath(sprite.Baked), tile, cannotLink);
        if (cannotLink) WriteFile(tile, ReadFile(cache.TilePath(sprite.Baked)));
    }
    for (const fs::path& tile : stale) fs::remove(tile);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    if (arguments.size() < 3) {
        std::cerr << "usage: korvane-bake OUTPUT SPRITE_FOLDER...\n";
        return 2;
    }
    try {
        const fs::path output = arguments[1];
        const TileCache cache(output.string() + "-cache");
        const auto sprites = RenderAll(FindSources(arguments.subspan(2)), cache);
        PublishTiles(sprites, cache, output / SpriteIndex::TileFolder);
        // Written last, when the tiles that the index names are in place.
        WriteFile(output / SpriteIndex::FileName, PackAtlases(sprites).Format());
    } catch (const std::exception& error) {
        std::cerr << "korvane-bake: " << error.what() << '\n';
        return 1;
    }
}
