#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A font's "kern" table of version 1, which is how our typeface is kerned and which FreeType does not read.
class KerningTable {
public:
    /// A table of another version, or a damaged one, kerns nothing.
    explicit KerningTable(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

    /// Between two glyph indices, in font units.
    int Find(std::uint32_t left, std::uint32_t right) const;

private:
    int FindInPairs(std::size_t subtable, std::uint32_t left, std::uint32_t right) const;
    int FindInClasses(std::size_t subtable, std::uint32_t left, std::uint32_t right) const;

    /// Big-endian; 0 beyond the end.
    std::uint32_t Short(std::size_t at) const { return at + 1 < _bytes.size() ? _bytes[at] << 8 | _bytes[at + 1] : 0; }
    std::uint32_t Long(std::size_t at) const { return Short(at) << 16 | Short(at + 2); }

    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
