/*
 * Builds a sprite from its line in the atlas index and fetches its pixels from a tile file only on
 * request. Load parses the line and works out the measurements, region and outline without
 * touching pixels. Upload and ReadPixels both get theirs from ReadTile, one for the texture page
 * and one for an Image, and both need Load to have run.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/render/gpu/Atlas.h"

namespace Engine {

bool Sprite::Exists(std::string_view path) { return Atlas::Get().Index.Sprites.contains(path); }

std::vector<std::string> Sprite::List(std::string_view folder) {
    // The slash keeps the folder "ui" from matching "uikit/a"; an empty folder lists every sprite.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [path, line] : Atlas::Get().Index.Sprites) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

void Sprite::Load() {
    if (!Exists(Path())) throw ContentError("there is no baked sprite of Sprites/" + Path() + ".svg");
    Atlas& atlas = Atlas::Get();
    _baked = std::make_unique<BakedSprite>(BakedSprite::Parse(atlas.Index.Sprites.at(Path())));
    const BakedSprite& baked = *_baked;
    _pixelSize = {baked.Size[0], baked.Size[1]};
    _pivot = {baked.Pivot[0], baked.Pivot[1]};
    _border = {baked.Border[0], baked.Border[1], baked.Border[2], baked.Border[3]};
    _width = baked.Width;
    _height = baked.Height;
    _repeats = baked.Repeats;
    _opaque = baked.Opaque;
    _atlasPage = baked.Page;
    _page = atlas.PageOf(baked);
    // The margin is stepped over to reach the picture itself. With Y 40, a margin of 2 and a
    // height of 20, bottom is 62, and the negative height in the region runs back up to 42.
    const int left = baked.X + baked.TileMargin(), bottom = baked.Y + baked.TileMargin() + _height;
    _region = Vec4(left, bottom, _width, -_height) / Vec4(_page->Width, _page->Height, _page->Width, _page->Height);
    for (const auto& bakedPath : baked.Outline) {
        auto& path = _outline.emplace_back();
        for (const auto& [x, y] : bakedPath) path.push_back(Vec2(x, y) / PixelsPerUnit + Bounds().Min);
    }
}

Image Sprite::ReadPixels() const {
    const std::vector<std::uint8_t> tile = ReadTile();
    const int margin = _baked->TileMargin();
    Image image(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Four bytes a pixel, in rows as wide as the tile with its margins: with a margin of 2
            // and a tile width of 34, pixel (0, 0) starts at byte 4 * (2 * 34 + 2) = 280.
            const std::uint8_t* pixel = &tile[std::size_t{4} * ((y + margin) * _baked->TileWidth() + x + margin)];
            // Undoes the multiplication by alpha: 64 at alpha 128 becomes 0.5. The floor of 1
            // avoids dividing by zero where the pixel is fully transparent.
            const Vec3 straight = Vec3(pixel[0], pixel[1], pixel[2]) / std::max<float>(pixel[3], 1);
            image.Set(x, y, {straight.x, straight.y, straight.z, static_cast<float>(pixel[3]) / 255});
        }
    }
    return image;
}

TexturePage& Sprite::Upload() const {
    // The file is read only when the page does not hold this tile.
    if (!_page->Holds(_baked->X, _baked->Y)) {
        _page->Upload(_baked->X, _baked->Y, _baked->TileWidth(), _baked->TileHeight(), ReadTile());
    }
    _page->LastDrawnFrame = Atlas::Get().Frame;
    return *_page;
}

std::vector<std::uint8_t> Sprite::ReadTile() const {
    const auto file = Atlas::Get().Folder / SpriteIndex::TileFolder / _baked->Tile;
    std::vector<std::uint8_t> tile(_baked->TileBytes());
    std::ifstream in(file, std::ios::binary);
    // A failed read is logged, not thrown. The buffer starts zeroed and keeps its full size, so
    // callers can still index all of it.
    if (!in.read(reinterpret_cast<char*>(tile.data()), std::ssize(tile))) {
        Log::Error("The baked sprite {} is missing or cut short", file.string());
    }
    return tile;
}

}  // namespace Engine
