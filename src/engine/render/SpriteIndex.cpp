/*
 * Turns the index of baked sprites, and each entry in it, into plain text and back. An index
 * starts with a line of page sizes, followed by one line for each sprite: its name, a tab and its
 * entry. Reading the index leaves the entries as text, so a damaged one is noticed only when it
 * goes through Parse.
 */
#include "engine/render/SpriteIndex.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

/// Visits the fixed-size fields in file order, so that reading and writing cannot drift apart.
template <class Baked, class Visitor>
void VisitFields(Baked& sprite, Visitor visit) {
    [&](auto&... field) { (visit(field), ...); }(sprite.Tile, sprite.Width, sprite.Height, sprite.Size[0],
                                                 sprite.Size[1], sprite.Pivot[0], sprite.Pivot[1], sprite.Repeats,
                                                 sprite.Opaque, sprite.Page, sprite.X, sprite.Y);
    for (auto& edge : sprite.Border) visit(edge);
}

}  // namespace

std::size_t BakedSprite::TileBytes() const {
    std::size_t bytes = 0;
    for (int level = 0; level < Levels(); ++level) {
        // Padded sides are multiples of 4, so both halvings are exact. A 10 x 10 sprite with
        // margins has a 20 x 20 tile, and 4 * (400 + 100 + 25) gives 2100 bytes.
        bytes += std::size_t{4} * (TileWidth() >> level) * (TileHeight() >> level);
    }
    return bytes;
}

std::string BakedSprite::Format() const {
    std::ostringstream out;
    // Tile is read back up to the first space, so it must hold none.
    VisitFields(*this, [&](const auto& field) { out << field << ' '; });
    out << Outline.size();
    for (const auto& path : Outline) {
        out << ' ' << path.size();
        for (const auto& [x, y] : path) out << ' ' << x << ' ' << y;
    }
    return out.str();
}

BakedSprite BakedSprite::Parse(const std::string& line) {
    std::istringstream in(line);
    const auto readCount = [&] {
        std::size_t count = 0;
        in >> count;
        // Each path or point takes at least one character, so a count above the line's length is
        // damage; the cap keeps it from asking for a huge allocation.
        return std::min(count, line.size());
    };
    BakedSprite sprite;
    VisitFields(sprite, [&](auto& field) { in >> field; });
    sprite.Outline.resize(readCount());
    for (auto& path : sprite.Outline) {
        path.resize(readCount());
        for (auto& [x, y] : path) in >> x >> y;
    }
    // A failed stream stays failed, so this one test covers all the reads above.
    if (!in || sprite.Width <= 0 || sprite.Height <= 0) throw std::runtime_error("damaged entry in the sprite index");
    return sprite;
}

std::string SpriteIndex::Format() const {
    std::ostringstream out;
    out << Pages.size();
    for (const PageSize& page : Pages) out << ' ' << page.Width << ' ' << page.Height;
    out << '\n';
    for (const auto& [name, line] : Sprites) out << name << '\t' << line << '\n';
    return out.str();
}

SpriteIndex SpriteIndex::Read(const std::filesystem::path& folder) {
    SpriteIndex index;
    std::ifstream in(folder / FileName);
    std::size_t pageCount = 0;
    in >> pageCount;
    for (PageSize page; index.Pages.size() < pageCount && in >> page.Width >> page.Height;) index.Pages.push_back(page);
    for (std::string name, line; std::getline(in >> std::ws, name, '\t') && std::getline(in, line);) {
        index.Sprites.emplace(name, line);
    }
    return index;
}

}  // namespace Engine
