#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// Keeps the characters that have been drawn, each at the very size at which it is shown.
class GlyphAtlas {
public:
    /// Sizes and positions count in steps of this many to a pixel.
    static constexpr int Steps = 4;

    struct Key {
        char32_t Character = 0;
        bool Bold = false;
        int Size = 0;
        int Spread = 0;
        int Shift = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        const Texture* Page = nullptr;  ///< Null for a blank.
        Rect Area;                      ///< In pixels from the pen.
        Rect Uv;
    };

    /// The answer holds until the end of the frame.
    const Glyph& Find(const Key& key);

private:
    Glyph Add(const Key& key);
    void MakeRoom(int width, int height);

    std::map<Key, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    int _x = 0, _y = 0, _rowHeight = 0;
    std::int64_t _frame = 0;
};

}  // namespace Engine
