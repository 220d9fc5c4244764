#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane::Tools::Serialization {

/// Turns objects into the text that is stored, and back. Text that cannot be turned back throws.
class IConverter {
public:
    virtual ~IConverter() = default;

    template <class T>
    std::string From(const T& obj) const {
        return Format(ToJson(obj));
    }

    template <class T>
    T To(std::string_view json) const {
        return FromJson<T>(Parse(json));
    }

    virtual std::string Format(const JsonDocument& document) const = 0;
    virtual JsonDocument Parse(std::string_view text) const = 0;
};

}  // namespace Korvane::Tools::Serialization
