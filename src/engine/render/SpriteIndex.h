#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine {

/// What the baker knows of one sprite: all that the game needs, short of drawing it.
struct BakedSprite {
    /// Pixels repeated around a sprite that shares an atlas page, so that filtering never reaches a neighbour.
    static constexpr int Margin = 4;
    /// A tile holds the picture at full, half and quarter size.
    static constexpr int AtlasLevels = 3;

    using Point = std::array<float, 2>;

    std::string Tile;           ///< File of premultiplied RGBA rows, top first, one level after another.
    int Width = 0, Height = 0;  ///< Baked pixels, without the margin.
    Point Size{};               ///< Layout pixels, as drawn in the SVG.
    Point Pivot{0.5f, 0.5f};
    std::array<float, 4> Border{};
    bool Repeats = false;  ///< Fills a page of its own, which the GPU repeats.
    bool Opaque = false;
    int Page = 0, X = 0, Y = 0;               ///< Where the tile's top left corner lies.
    std::vector<std::vector<Point>> Outline;  ///< Counter-clockwise, in layout pixels from the bottom left.

    int TileMargin() const { return Repeats ? 0 : Margin; }
    int Levels() const { return Repeats ? 1 : AtlasLevels; }
    int TileWidth() const { return Padded(Width); }
    int TileHeight() const { return Padded(Height); }
    std::size_t TileBytes() const;

    /// The sprite as one line of text, and back. Parse throws when the line is damaged.
    std::string Format() const;
    static BakedSprite Parse(const std::string& line);

private:
    int Padded(int pixels) const { return Repeats ? pixels : (pixels + 3 * Margin - 1) / Margin * Margin; }
};

/// The table of contents of a folder of baked sprites. Written by the baker, read by the game.
struct SpriteIndex {
    static constexpr const char* FileName = "sprites.index";
    static constexpr const char* TileFolder = "tiles";

    struct PageSize {
        int Width = 0, Height = 0;
    };

    std::vector<PageSize> Pages;
    std::map<std::string, std::string, std::less<>> Sprites;  ///< Name to line, left unparsed until it is asked for.

    std::string Format() const;
    /// Empty when the folder has no index.
    static SpriteIndex Read(const std::filesystem::path& folder);
};

}  // namespace Engine
