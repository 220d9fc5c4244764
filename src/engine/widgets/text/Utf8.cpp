/*
 * Decodes UTF-8 by taking each sequence's length from the leading one bits of its first byte.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a cut-off character does not
        // swallow the next one.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3F);
        characters += length >= 2 && length <= 4 && read == length ? character : Replacement;
    }
    return characters;
}

}  // namespace Engine
