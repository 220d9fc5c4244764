/*
 * Lays out a text on demand and draws it from atlas glyphs. Layout compares everything it depends
 * on with the previous request and works again only when something differs, so fields may be
 * changed freely without a notice. Size and CharacterCount read the same layout as drawing does.
 * DrawLetters converts each letter's place to pixels, fetches a glyph for that exact size and
 * fraction of a pixel, and converts the glyph's rectangle back to layout units.
 */
#include "engine/widgets/text/Label.h"

#include "engine/content/Fields.h"
#include "engine/scene/State.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/GlyphAtlas.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Utf8.h"

namespace Engine {
namespace {

char32_t Capital(char32_t letter) {
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я')) return letter - 0x20;
    // This letter lies outside the range above and is not 0x20 from its capital.
    return letter == U'ё' ? U'Ё' : letter;
}

/// The pixels in which a label's glyphs are drawn. They are the screen's own whenever the label is upright and at
/// rest; a label that is being scaled reuses the glyphs of a size nearby.
struct PixelSpace {
    PixelSpace(const SceneObject& object, const Canvas& canvas) {
        constexpr float ScaleStep = 0.25f;
        const float scale = object.WorldScale().y / InterfaceRoot::UnitsPerPixel;
        // Rounds to quarters and never below one: a scale of 1.1 uses glyphs for 1, and 0.05 uses
        // those for 0.25.
        const float glyphScale = std::max(std::round(scale / ScaleStep), 1.f) * ScaleStep;
        PerLayoutPixel = canvas.Paint.PixelsPerUnit() * InterfaceRoot::UnitsPerPixel * glyphScale;
        if (std::abs(scale - glyphScale) < 0.001f && object.Matrix().X.y == 0) {
            // The fraction of a pixel at which the object stands, so that whole numbers in this
            // space fall on the screen's pixel borders.
            Origin = glm::fract((object.Position() - canvas.ScreenCorner) * canvas.Paint.PixelsPerUnit());
        }
    }

    Vec2 FromLocal(Vec2 local) const { return local * PerLayoutPixel + Origin; }
    Vec2 ToLocal(Vec2 pixel) const { return (pixel - Origin) / PerLayoutPixel; }

    float PerLayoutPixel = 1;
    Vec2 Origin{0, 0};
};

int ToSteps(float pixels) { return static_cast<int>(std::lround(pixels * GlyphAtlas::Steps)); }

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Include<Widget>();
    fields.Add("Text", &Label::_text);
    fields.Add("Key", &Label::_key);
    fields.Add("FontSize", &Label::FontSize);
    fields.Add("Bold", &Label::Bold);
    fields.Add("LetterSpacing", &Label::LetterSpacing);
    fields.Add("LineSpacing", &Label::LineSpacing);
    fields.Add("Capitals", &Label::Capitals);
    fields.Add("Align", &Label::Align);
    fields.Add("Overflow", &Label::Overflow);
    fields.Add("MaxLines", &Label::MaxLines);
    fields.Add("Outline", &Label::Outline);
    fields.Add("ShadowOffset", &Label::ShadowOffset);
    fields.Add("OutlineColor", &Label::OutlineColor);
    fields.Handler("SetKey", &Label::SetKey);
}

std::string Label::Text() const { return _key.empty() ? _text : Localization::Get(_key); }

void Label::SetText(std::string text) {
    _text = std::move(text);
    _key.clear();
}

void Label::SetKey(std::string key) {
    _key = std::move(key);
    _text.clear();
}

int Label::CharacterCount() const {
    std::size_t count = 0;
    for (const auto& line : Layout().Lines) count += line.Letters.size();
    return static_cast<int>(count);
}

const TextLayout& Label::Layout() const {
    // The text is looked up anew each time, which is how a change of language is noticed.
    Request request{Text(), {FontSize, Bold, LetterSpacing, LineSpacing}, Capitals, OverflowInForce(), _size, MaxLines};
    if (request == _laidOut) return _layout;

    std::u32string characters = DecodeUtf8(request.Text);
    if (Capitals) std::ranges::transform(characters, characters.begin(), Capital);
    switch (request.Overflow) {
        case Overflow::Shrink: _layout = TextLayout::Fit(characters, request.Style, _size.x, _size.y, MaxLines); break;
        case Overflow::GrowHeight: _layout = TextLayout::Wrap(characters, request.Style, _size.x); break;
        case Overflow::GrowBoth: _layout = TextLayout::Wrap(characters, request.Style); break;
    }
    // Stored last, since the layout above still reads the request.
    _laidOut = std::move(request);
    return _layout;
}

Vec2 Label::Size() const {
    switch (OverflowInForce()) {
        case Overflow::GrowHeight: return {_size.x, Layout().Height};
        case Overflow::GrowBoth: return {Layout().Width, Layout().Height};
        default: return _size;
    }
}

Overflow Label::OverflowInForce() const {
    // Without a width there is nothing to wrap to, whatever was chosen. Without a height there is
    // nothing to shrink into, so the height grows instead.
    if (_size.x <= 0) return Overflow::GrowBoth;
    return _size.y <= 0 && Overflow == Overflow::Shrink ? Overflow::GrowHeight : Overflow;
}

void Label::Draw(Canvas& canvas) const {
    const Color tint = ShownTint(canvas);
    if (tint.a <= 0 || (canvas.Base.Clip && !canvas.Base.Clip->Overlaps(WorldArea()))) return;
    if (Outline > 0 || ShadowOffset != Vec2(0)) {
        // The rim goes first to lie beneath the letters, and it fades with them: an alpha of 0.7
        // under a tint of 0.5 becomes 0.35.
        DrawLetters(canvas, OutlineColor.WithAlpha(OutlineColor.a * tint.a), Outline, ShadowOffset);
    }
    DrawLetters(canvas, tint, 0, {0, 0});
}

void Label::DrawLetters(Canvas& canvas, Color color, float spread, Vec2 offset) const {
    const TextLayout& layout = Layout();
    const Rect area = Area();
    const Vec2 alignment = (DirectionOf(Align) + 1.f) / 2.f;
    const PixelSpace pixels(Object(), canvas);
    // Sizes are rounded to quarter pixels, so 27.3 is stored as 109 steps, and nearby sizes share
    // a glyph.
    GlyphAtlas::Key key{0, Bold, ToSteps(layout.FontSize * pixels.PerLayoutPixel),
                        ToSteps(spread * pixels.PerLayoutPixel)};

    // All glyphs are fetched before any is drawn, since a page must not change while it is in the brush.
    std::vector<GlyphAtlas::Glyph> glyphs;
    int left = VisibleCharacters.value_or(CharacterCount());
    // Free height is split by the alignment: 60 of text centred in 100 begins 20 below the top,
    // and at a font size of 40 the first baseline lies 37.2 lower still.
    float baseline =
        area.Max.y - (area.Height() - layout.Height) * (1 - alignment.y) - layout.FontSize * Fonts::Baseline;
    for (const auto& line : layout.Lines) {
        const float start = area.Min.x + (area.Width() - line.Width) * alignment.x;
        for (const auto& letter : line.Letters) {
            // This leaves only the current line; the count stays used up, so later lines stop at
            // their first letter. Line widths still include the hidden letters, which keeps the
            // shown ones in place.
            if (left-- <= 0) break;
            const Vec2 exact = pixels.FromLocal(Vec2(start + letter.X, baseline) + offset);
            // The baseline snaps to a whole pixel, while across the fraction is kept in the key:
            // 10.6 gives a pen at 10 and a shift of 2 steps, or half a pixel.
            const Vec2 pen(std::floor(exact.x), std::round(exact.y));
            key.Character = letter.Character;
            key.Shift = static_cast<int>((exact.x - pen.x) * GlyphAtlas::Steps);
            // A copy, because its area is rewritten in layout units while the atlas keeps pixels
            // from the pen.
            GlyphAtlas::Glyph glyph = State<GlyphAtlas>().Find(key);
            glyph.Area = {pixels.ToLocal(pen + glyph.Area.Min), pixels.ToLocal(pen + glyph.Area.Max)};
            if (glyph.Page) glyphs.push_back(glyph);
        }
        baseline -= layout.LinePitch;
    }

    Brush brush = canvas.Base;
    for (const auto& glyph : glyphs) {
        // The brush is begun again only when the page changes, so neighbouring glyphs from one
        // page share it.
        if (std::exchange(brush.Picture, glyph.Page) != glyph.Page) canvas.Paint.Begin(brush);
        canvas.Paint.Rectangle(glyph.Area, color, glyph.Uv);
    }
}

}  // namespace Engine
