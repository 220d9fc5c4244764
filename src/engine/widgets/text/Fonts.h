#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The coverage of one character at one size, rows from the top.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  ///< From the pen to the left edge.
    int Top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> Coverage;
};

/// The game's typeface, with a fallback for Chinese. Measures are unhinted fractions of the font size,
/// so a text breaks into the same lines in every window.
class Fonts {
public:
    static constexpr float LineHeight = 1.2f;
    /// From the top of a line to its baseline; centres capitals and ideographs in the line.
    static constexpr float Baseline = 0.93f;

    static bool Has(char32_t character);
    static float Advance(char32_t character, bool bold);
    static float Kerning(char32_t left, char32_t right, bool bold);
    /// Draws a character `pixelSize` to the em, grown by `spread` pixels on every side and `shift` pixels to the right.
    static GlyphBitmap Rasterise(char32_t character, bool bold, float pixelSize, float spread, float shift);
};

}  // namespace Engine
