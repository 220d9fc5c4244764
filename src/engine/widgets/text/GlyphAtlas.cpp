/*
 * Draws a glyph when its key is first asked for and packs it into large texture pages, in rows
 * from left to right. Find answers from the map or lets Add draw, place and record the glyph.
 * Blanks are remembered too, so they are not drawn again.
 */
#include "engine/widgets/text/GlyphAtlas.h"

#include <utility>

#include "engine/scene/Time.h"
#include "engine/widgets/text/Fonts.h"

namespace Engine {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MostPagesKept = 4;
/// Clear pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int Margin = 1;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    const bool isNewFrame = std::exchange(_frame, Time::FrameCount()) != Time::FrameCount();
    // Pages are dropped only at the first lookup of a frame, so glyphs handed out earlier in that
    // frame keep their page. The map goes with them, since its entries point into the pages.
    if (isNewFrame && _pages.size() > MostPagesKept) {
        _glyphs.clear();
        _pages.clear();
    }
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : _glyphs[key] = Add(key);
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
    constexpr float Step = 1.f / Steps;
    const GlyphBitmap bitmap =
        Fonts::Rasterise(key.Character, key.Bold, key.Size * Step, key.Spread * Step, key.Shift * Step);
    const int width = bitmap.Width + 2 * Margin;
    const int height = bitmap.Height + 2 * Margin;
    if (bitmap.Coverage.empty() || width > PageSize || height > PageSize) return {};

    Image patch(width, height);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            patch.Set(x + Margin, y + Margin, Color::White().WithAlpha(bitmap.Coverage[y * bitmap.Width + x] / 255.f));
        }
    }
    MakeRoom(width, height);
    _pages.back()->Write(_x, _y, patch);

    const Vec2 size(width, height);
    const Vec2 fromPen(bitmap.Left - Margin, bitmap.Top + Margin - height);
    // Turns the vertical axis over: a patch 20 high in the first row spans 1004 to 1024.
    const Vec2 onPage(_x, PageSize - _y - height);
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    return {
        _pages.back().get(), {fromPen, fromPen + size}, {onPage / float(PageSize), (onPage + size) / float(PageSize)}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // The row is ended before the page is checked, because the next row may no longer fit.
    if (_x + width > PageSize) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (_pages.empty() || _y + height > PageSize) {
        _pages.push_back(std::make_unique<Texture>(Image(PageSize, PageSize)));
        _x = _y = _rowHeight = 0;
    }
}

}  // namespace Engine
