/*
 * Opens the typeface and its fallback through FreeType on first use and answers questions about
 * single characters. Each one begins with Faces::Find, which picks the face and glyph index that
 * the measuring and drawing then use. Measures are divided by the em and so hold at any size,
 * whereas Rasterise sets a pixel size on the shared face, changes the loaded outline and copies
 * the finished bitmap out. A font that cannot be opened leaves a null face, for which measures are
 * 0 and bitmaps empty.
 */
#include "engine/widgets/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/Log.h"
#include "engine/widgets/text/KerningTable.h"

namespace Engine {
namespace {

constexpr const char* RegularFile = "/usr/share/fonts/truetype/play/Play-Regular.ttf";
constexpr const char* BoldFile = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
constexpr const char* FallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The fallback has no bold cut, so its strokes are grown by this share of the font size.
constexpr float FallbackBoldSpread = 0.014f;

struct Glyph {
    FT_Face Face = nullptr;
    FT_UInt Index = 0;
    bool IsFallback = false;
};

class Faces {
public:
    /// Fonts never change, so they outlive a game.
    static const Faces& Get() {
        static const Faces faces;
        return faces;
    }

    /// A character that no font has comes out as the typeface's box, with index 0.
    Glyph Find(char32_t character, bool bold) const {
        FT_Face main = (bold ? _bold : _regular).get();
        if (const FT_UInt index = FT_Get_Char_Index(main, character)) return {main, index};
        // Reached only when the main face lacks the character, as index 0 means missing.
        if (const FT_UInt index = FT_Get_Char_Index(_fallback.get(), character)) return {_fallback.get(), index, true};
        return {main, 0};
    }

    const KerningTable& Kerning(bool bold) const { return bold ? _boldKerning : _regularKerning; }

private:
    using LibraryHandle = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
    using FaceHandle = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

    static LibraryHandle Start() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        return {library, &FT_Done_FreeType};
    }

    FaceHandle Open(const char* file) const {
        FT_Face face = nullptr;
        // On failure the face stays null, and the handle then has nothing to release.
        if (FT_New_Face(_library.get(), file, 0, &face) != 0) Log::Error("Cannot read the font {}", file);
        return {face, &FT_Done_Face};
    }

    static KerningTable ReadKerning(FT_Face face) {
        constexpr FT_ULong Tag = FT_MAKE_TAG('k', 'e', 'r', 'n');
        FT_ULong length = 0;
        // With a length of 0 the first call only reports the table's size, and the second copies
        // it. Without such a table the length stays 0 and nothing is kerned.
        FT_Load_Sfnt_Table(face, Tag, 0, nullptr, &length);
        std::vector<std::uint8_t> bytes(length);
        FT_Load_Sfnt_Table(face, Tag, 0, bytes.data(), &length);
        return KerningTable(std::move(bytes));
    }

    // Members are destroyed in reverse order, so the library must be declared before the faces,
    // which have to be released first. The kerning tables come last because they are read from
    // open faces.
    LibraryHandle _library = Start();
    FaceHandle _regular = Open(RegularFile);
    FaceHandle _bold = Open(BoldFile);
    FaceHandle _fallback = Open(FallbackFile);
    KerningTable _regularKerning = ReadKerning(_regular.get());
    KerningTable _boldKerning = ReadKerning(_bold.get());
};

// FreeType counts in 64ths of a pixel: 12.25 becomes 784.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

bool Fonts::Has(char32_t character) { return Faces::Get().Find(character, false).Index != 0; }

float Fonts::Advance(char32_t character, bool bold) {
    const Glyph glyph = Faces::Get().Find(character, bold);
    FT_Fixed advance = 0;
    if (!glyph.Face || FT_Get_Advance(glyph.Face, glyph.Index, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    // Unscaled advances are in font units: 512 in an em of 1024 gives 0.5.
    return static_cast<float>(advance) / glyph.Face->units_per_EM;
}

float Fonts::Kerning(char32_t left, char32_t right, bool bold) {
    const Glyph first = Faces::Get().Find(left, bold);
    const Glyph second = Faces::Get().Find(right, bold);
    // The table is indexed by the main face's glyphs, so an index from the fallback would name an
    // unrelated pair.
    if (!first.Face || first.IsFallback || second.IsFallback) return 0;
    return static_cast<float>(Faces::Get().Kerning(bold).Find(first.Index, second.Index)) / first.Face->units_per_EM;
}

GlyphBitmap Fonts::Rasterise(char32_t character, bool bold, float pixelSize, float spread, float shift) {
    const Glyph glyph = Faces::Get().Find(character, bold);
    // At 72 dots per inch a point equals a pixel, which lets the size be given in pixels. Embedded
    // bitmaps are refused because the steps below need an outline.
    if (!glyph.Face || FT_Set_Char_Size(glyph.Face, 0, ToFixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    FT_GlyphSlot slot = glyph.Face->glyph;
    if (bold && glyph.IsFallback) spread += FallbackBoldSpread * pixelSize;
    if (spread > 0) FT_Outline_Embolden(&slot->outline, ToFixed(2 * spread));
    // Emboldening adds its whole strength to the right and the top. A spread of 2 adds 4 there,
    // and moving back by 2 left and down leaves 2 on every side.
    FT_Outline_Translate(&slot->outline, ToFixed(shift - spread), -ToFixed(spread));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), slot->bitmap_left, slot->bitmap_top, {}};
    // Rows are found by the pitch, which can differ from the width.
    for (std::ptrdiff_t row = 0; row < bitmap.Height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.Width, std::back_inserter(bitmap.Coverage));
    return bitmap;
}

}  // namespace Engine
