/*
 * Breaks a text into lines of positioned letters. Wrap splits it at newlines; WrapParagraph then
 * takes the characters that fit, moves the end back to a permitted break and measures the line
 * again without its trailing blanks. Fit repeats the whole layout at smaller font sizes until the
 * box holds it.
 */
#include "engine/widgets/text/TextLayout.h"

#include "engine/widgets/text/Fonts.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SmallestFontSize = 10;
constexpr float ShrinkStep = 0.96f;

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so punctuation stays with its neighbour even beside ideographs, which
    // otherwise allow a break on both sides.
    if (IsOneOf(after, U" ,.!?:;%)，。、！？：；）》」』】”’…—") || IsOneOf(before, U"(（《「『【“‘")) return false;
    // A hyphen allows a break only before a character above '9': "well-known" may part after it,
    // while "10-20" stays whole.
    return before == U' ' || (before == U'-' && after > U'9') || IsIdeographic(before) || IsIdeographic(after);
}

TextLayout::Line SetLine(std::u32string_view text, const TextStyle& style) {
    TextLayout::Line line;
    for (size_t i = 0; i < text.size(); ++i) {
        // Spacing goes between letters only, so none trails in the width. At size 40 with spacing
        // 0.1, no kerning and advances of 0.5, the second letter stands at 24 and the line is 44
        // wide.
        if (i > 0)
            line.Width += (Fonts::Kerning(text[i - 1], text[i], style.Bold) + style.LetterSpacing) * style.FontSize;
        line.Letters.push_back({text[i], line.Width});
        line.Width += Fonts::Advance(text[i], style.Bold) * style.FontSize;
    }
    return line;
}

/// How many characters fit the width; at least one, and a blank always does.
size_t CountFitting(const TextLayout::Line& line, const TextStyle& style, float width) {
    // Starting at 1 accepts the first letter however wide it is, which guarantees that
    // WrapParagraph's loop advances.
    for (size_t i = 1; i < line.Letters.size(); ++i) {
        const auto [character, x] = line.Letters[i];
        if (character != U' ' && x + Fonts::Advance(character, style.Bold) * style.FontSize > width + 0.01f) return i;
    }
    return line.Letters.size();
}

bool IsLetter(char32_t character) {
    return !IsOneOf(character, U" ,.!?:;%()\"'-，。、！？：；（）《》「」『』【】“”‘’…—");
}

/// The last break before `end` at which the text may be broken, or 0.
size_t BreakBefore(std::u32string_view text, size_t end) {
    while (end > 0 && !MayBreakBetween(text[end - 1], text[end])) --end;
    return end;
}

/// The letters from the start of the text to the end of its first sentence.
std::ptrdiff_t LettersOfFirstSentence(std::u32string_view text) {
    const size_t end = text.find_first_of(U"。！？.!?");
    return std::ranges::count_if(text.substr(0, end == std::u32string_view::npos ? end : end + 1), IsLetter);
}

/// Breaks a line earlier when the next would begin with the one letter that ends a sentence, such as the last
/// character of a Chinese sentence with its full stop.
size_t AvoidLonelyLetter(std::u32string_view text, size_t end) {
    if (LettersOfFirstSentence(text.substr(end)) != 1) return end;
    // Searching from `end - 1` steps past the present break. If there is no earlier one, the
    // lonely letter is accepted.
    const size_t earlier = BreakBefore(text, end - 1);
    return earlier > 0 ? earlier : end;
}

void WrapParagraph(std::u32string_view text, const TextStyle& style, float width, TextLayout& layout) {
    // The body runs once even for an empty paragraph, so a blank line in the text still takes up a
    // line.
    do {
        size_t end = CountFitting(SetLine(text, style), style, width);
        if (end < text.size()) {
            const size_t wordStart = BreakBefore(text, end);
            if (wordStart > 0)
                end = AvoidLonelyLetter(text, wordStart);
            else
                layout.SplitsWord = true;
        }
        const std::u32string_view line = text.substr(0, end);
        // For a line of blanks only, npos + 1 wraps to 0 and the line is set empty.
        layout.Lines.push_back(SetLine(line.substr(0, line.find_last_not_of(U' ') + 1), style));
        layout.Width = std::max(layout.Width, layout.Lines.back().Width);
        text.remove_prefix(end);
    } while (!text.empty());
}

}  // namespace

TextLayout TextLayout::Wrap(std::u32string_view text, const TextStyle& style, float width) {
    TextLayout layout;
    // `<=` lets a text that ends in a newline give a last empty line, and an empty text one line,
    // so `Lines.size() - 1` below cannot wrap around.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        WrapParagraph(text.substr(start, end - start), style, width, layout);
        start = end + 1;
    }
    const float lineHeight = style.FontSize * Fonts::LineHeight;
    layout.FontSize = style.FontSize;
    layout.LinePitch = lineHeight * style.LineSpacing;
    layout.Height = lineHeight + layout.LinePitch * static_cast<float>(layout.Lines.size() - 1);
    return layout;
}

TextLayout TextLayout::Fit(std::u32string_view text, TextStyle style, float width, float height, int maxLines) {
    for (;; style.FontSize *= ShrinkStep) {
        TextLayout layout = Wrap(text, style, width);
        const bool fits = !layout.SplitsWord && layout.Height <= height + 0.01f &&
                          (maxLines == 0 || std::ssize(layout.Lines) <= maxLines);
        // Sizes run 40, 38.4, 36.9 and so on. The first at or below the smallest size is returned
        // even if it does not fit, so the result can be slightly under 10.
        if (fits || style.FontSize <= SmallestFontSize) return layout;
    }
}

}  // namespace Engine
