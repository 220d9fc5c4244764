#include "engine/widgets/text/KerningTable.h"

namespace Engine {
namespace {

constexpr std::uint32_t Version = 0x00010000;
/// Of the table, and of each subtable: its length, its format and a word that we have no use for.
constexpr std::size_t HeaderSize = 8;
constexpr std::uint32_t PairFormat = 0;
constexpr std::uint32_t ClassFormat = 2;

}  // namespace

int KerningTable::Find(std::uint32_t left, std::uint32_t right) const {
    if (Long(0) != Version) return 0;
    for (std::size_t subtable = HeaderSize; Long(subtable) != 0; subtable += Long(subtable)) {
        const std::uint32_t format = Short(subtable + 4);
        const int kerning = format == PairFormat    ? FindInPairs(subtable, left, right)
                            : format == ClassFormat ? FindInClasses(subtable, left, right)
                                                    : 0;
        if (kerning != 0) return kerning;
    }
    return 0;
}

/// A count and three search hints, then sorted entries of left glyph, right glyph and value.
int KerningTable::FindInPairs(std::size_t subtable, std::uint32_t left, std::uint32_t right) const {
    const std::uint32_t wanted = left << 16 | right;
    for (std::size_t low = 0, high = Short(subtable + HeaderSize); low < high;) {
        const std::size_t middle = (low + high) / 2;
        const std::size_t entry = subtable + HeaderSize + 8 + middle * 6;
        if (Long(entry) == wanted) return static_cast<std::int16_t>(Short(entry + 4));
        Long(entry) < wanted ? low = middle + 1 : high = middle;
    }
    return 0;
}

/// A row width, then the offsets of two class tables and of the values. A class table is a first glyph, a count, and
/// for each glyph the offset of its row or column.
int KerningTable::FindInClasses(std::size_t subtable, std::uint32_t left, std::uint32_t right) const {
    const auto offsetOf = [&](std::size_t field, std::uint32_t glyph) {
        const std::size_t classes = subtable + Short(subtable + HeaderSize + field);
        const std::uint32_t index = glyph - Short(classes);
        return index < Short(classes + 2) ? Short(classes + 4 + 2 * std::size_t{index}) : 0;
    };
    const std::uint32_t row = offsetOf(2, left);
    const std::uint32_t column = offsetOf(4, right);
    return row == 0 ? 0 : static_cast<std::int16_t>(Short(subtable + row + column));
}

}  // namespace Engine
