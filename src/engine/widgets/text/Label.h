#pragma once

#include <optional>
#include <string>

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/text/TextLayout.h"

namespace Engine {

/// What gives way when a text and its rectangle differ.
enum class Overflow {
    Shrink,      ///< The text wraps, and gets smaller until it fits.
    GrowHeight,  ///< The text wraps, and the rectangle takes its height.
    GrowBoth,    ///< The rectangle takes the size of the unwrapped text, as it does for a label without a size.
};

/// A text, either given as it is or looked up by key in the current language.
class Label : public Widget {
public:
    static void Describe(Fields<Label>& fields);

    float FontSize = 40;
    bool Bold = false;
    /// A share of the font size.
    float LetterSpacing = 0;
    float LineSpacing = 1;
    /// Shows Latin and Cyrillic letters as capitals.
    bool Capitals = false;
    AnchorSide Align = AnchorSide::Center;
    Engine::Overflow Overflow = Engine::Overflow::Shrink;
    /// For `Shrink`; 0 allows any number.
    int MaxLines = 0;
    /// The width of a rim around the letters, and how far the rim is moved, which makes it a shadow.
    float Outline = 0;
    Vec2 ShadowOffset{0, 0};
    Color OutlineColor{0, 0, 0, 0.7f};
    /// Hides the characters after so many, without moving the others.
    std::optional<int> VisibleCharacters;

    /// What it shows now.
    std::string Text() const;
    /// Also forgets the key.
    void SetText(std::string text);
    const std::string& Key() const { return _key; }
    /// The label follows the language from now on.
    void SetKey(std::string key);

    int CharacterCount() const;
    /// The lines as they are shown, after any shrinking.
    const TextLayout& Layout() const;

    Vec2 Size() const override;
    void Draw(Canvas& canvas) const override;

private:
    /// Everything that a layout depends on.
    struct Request {
        std::string Text;
        TextStyle Style;
        bool Capitals = false;
        Engine::Overflow Overflow{};
        Vec2 Size{0, 0};
        int MaxLines = 0;

        bool operator==(const Request&) const = default;
    };

    /// A side that follows the text goes on doing so.
    Vec2 KeptSize() const override { return _size; }
    Engine::Overflow OverflowInForce() const;
    void DrawLetters(Canvas& canvas, Color color, float spread, Vec2 offset) const;

    std::string _text;
    std::string _key;
    mutable std::optional<Request> _laidOut;
    mutable TextLayout _layout;
};

}  // namespace Engine
