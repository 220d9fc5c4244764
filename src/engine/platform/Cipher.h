#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Cryptographic primitives over byte strings. Unusable input throws `std::invalid_argument`.
namespace Engine::Cipher {

inline constexpr std::size_t BlockSize = 16;

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes);

/// AES-128 in CBC mode. The input is a whole number of blocks: padding is the caller's business.
std::string EncryptCbc(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DecryptCbc(std::string_view bytes, std::string_view key, std::string_view iv);

/// Standard Base64 on one line.
std::string ToBase64(std::string_view bytes);
/// White space in the text is ignored.
std::string FromBase64(std::string_view text);

}  // namespace Engine::Cipher
