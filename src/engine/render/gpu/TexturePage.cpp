/*
 * Fills a texture tile by tile, creating it on the first upload and remembering the corners of the
 * tiles it holds.
 */
#include "engine/render/gpu/TexturePage.h"

namespace Engine {

void TexturePage::Upload(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (!_texture) _texture = MakeGlTexture(Width, Height, _levels, _repeats);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    for (int level = 0; level < _levels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, width >> level, height >> level, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
        // Moves on to the next level's pixels: a 64 by 64 tile takes 16384 bytes at level 0 and
        // 4096 at level 1.
        pixels = pixels.subspan(std::size_t{4} * (width >> level) * (height >> level));
    }
    _tiles.emplace(x, y);
}

void TexturePage::Release() {
    // Move assignment swaps, so the temporary takes the old name and deletes it.
    _texture = {};
    _tiles.clear();
}

std::size_t TexturePage::BytesInUse() const {
    const std::size_t full = _texture ? std::size_t{4} * Width * Height : 0;
    // Each level has a quarter of the pixels of the one before, so a full chain adds about a
    // third.
    return _levels > 1 ? full * 4 / 3 : full;
}

}  // namespace Engine
