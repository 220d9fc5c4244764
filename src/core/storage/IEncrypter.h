#pragma once

#include <string>
#include <string_view>

namespace Korvane::Tools::Encryption {

class IEncrypter {
public:
    virtual ~IEncrypter() = default;

    virtual std::string Encrypt(std::string_view str) const = 0;
    /// Throws if the text cannot be a cipher text.
    virtual std::string Decrypt(std::string_view str) const = 0;
};

}  // namespace Korvane::Tools::Encryption
