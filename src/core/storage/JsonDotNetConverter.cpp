#include "core/storage/JsonDotNetConverter.h"

namespace Korvane {

std::string JsonDotNetConverter::Format(const JsonDocument& document) const {
    return _encrypter ? _encrypter->Encrypt(document.ToText()) : document.ToText();
}

JsonDocument JsonDotNetConverter::Parse(std::string_view text) const {
    // A text editor may have put a byte-order mark in front.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return _encrypter ? JsonDocument::FromText(_encrypter->Decrypt(text)) : JsonDocument::FromText(text);
}

}  // namespace Korvane
