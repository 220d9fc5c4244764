#pragma once

#include <filesystem>

#include "engine/render/SpriteIndex.h"

namespace Bake {

/// Rendered sprites, kept under the hash of their SVG and shared by every build folder of the user.
class TileCache {
public:
    /// Lives under $XDG_CACHE_HOME or ~/.cache, or in `fallback` where that cannot be written.
    explicit TileCache(const std::filesystem::path& fallback);

    /// The sprite, rendered now unless it was before; not yet placed on a page. Safe to call from many threads.
    Engine::BakedSprite Get(const std::filesystem::path& svg) const;

    std::filesystem::path TilePath(const Engine::BakedSprite& sprite) const { return _folder / sprite.Tile; }

private:
    std::filesystem::path _folder;
};

}  // namespace Bake
