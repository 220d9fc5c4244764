#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The characters of a UTF-8 text. Each malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
