#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/storage/IEncrypter.h"

namespace Korvane::Tools::Encryption {

/// The cipher of the record files: AES-128 in CBC mode, filled with zero bytes, as Base64 text. The salt and the IV
/// come from StorageSettings.
class AES {
public:
    static constexpr int KeyLength = 128;

    static std::string Encrypt(std::string_view value, const std::string& password);
    /// Trailing zero bytes are lost with the fill. Throws if the text is not Base64 of whole blocks.
    static std::string Decrypt(std::string_view value, const std::string& password);
};

class AESEncrypter final : public IEncrypter {
public:
    explicit AESEncrypter(std::string password) : _password(std::move(password)) {}

    std::string Encrypt(std::string_view str) const override { return AES::Encrypt(str, _password); }
    std::string Decrypt(std::string_view str) const override { return AES::Decrypt(str, _password); }

private:
    std::string _password;
};

}  // namespace Korvane::Tools::Encryption
