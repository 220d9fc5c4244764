#pragma once

#include <cstdint>
#include <set>
#include <span>

#include "engine/render/gpu/GlObject.h"

namespace Engine {

/// One texture on the GPU: an atlas page, or a picture that stands alone. It takes memory only from its first upload,
/// and its tiles arrive one by one as they are first drawn.
class TexturePage {
public:
    TexturePage(int width, int height, int levels, bool repeats)
        : Width(width), Height(height), _levels(levels), _repeats(repeats) {}

    /// Whether a tile with its top left corner there has been uploaded.
    bool Holds(int x, int y) const { return _tiles.contains({x, y}); }
    /// `pixels` are premultiplied, top row first, with every level of the tile one after another.
    void Upload(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Gives the memory back; the tiles will be uploaded again when they are next drawn.
    void Release();

    std::size_t BytesInUse() const;
    GLuint Name() const { return _texture.Name(); }

    const int Width, Height;
    std::uint64_t LastDrawnFrame = 0;

private:
    int _levels;
    bool _repeats;
    GlTexture _texture;
    std::set<std::pair<int, int>> _tiles;
};

}  // namespace Engine
