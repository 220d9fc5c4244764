#pragma once

#include <memory>

#include "core/storage/IConverter.h"
#include "core/storage/IEncrypter.h"

namespace Korvane {

/// Indented JSON. As an IConverter it goes through its encrypter, if it has one; the static functions never do.
class JsonDotNetConverter final : public Tools::Serialization::IConverter {
public:
    explicit JsonDotNetConverter(std::unique_ptr<Tools::Encryption::IEncrypter> encrypter = nullptr)
        : _encrypter(std::move(encrypter)) {}

    template <class T>
    static std::string From(const T& obj) {
        return ToJson(obj).ToText();
    }

    template <class T>
    static T To(std::string_view json) {
        return FromJson<T>(JsonDocument::FromText(json));
    }

    std::string Format(const JsonDocument& document) const override;
    JsonDocument Parse(std::string_view text) const override;

private:
    std::unique_ptr<Tools::Encryption::IEncrypter> _encrypter;
};

}  // namespace Korvane
