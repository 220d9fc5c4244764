#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace Engine {

struct TextStyle {
    float FontSize = 40;
    bool Bold = false;
    float LetterSpacing = 0;  ///< Added between characters, as a share of the font size.
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Lines break at blanks, after hyphens and between Chinese characters,
/// but never next to punctuation that belongs to its neighbour.
struct TextLayout {
    struct Letter {
        char32_t Character;
        float X;  ///< The pen, from the start of the line.
    };
    struct Line {
        std::vector<Letter> Letters;
        float Width = 0;
    };

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Wraps the text at `width`.
    static TextLayout Wrap(std::u32string_view text, const TextStyle& style, float width = Unlimited);
    /// Wraps the text at the largest font size, up to the style's, at which it fits the box with its words
    /// whole. `maxLines` 0 allows any number.
    static TextLayout Fit(std::u32string_view text, TextStyle style, float width, float height, int maxLines);

    std::vector<Line> Lines;
    float FontSize = 0;
    float LinePitch = 0;
    float Width = 0;
    float Height = 0;
    bool SplitsWord = false;
};

}  // namespace Engine
