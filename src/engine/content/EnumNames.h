#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {

inline constexpr int LowestEnumerator = -1;
inline constexpr int EnumeratorsSearched = 64;

/// The compiler spells a named value as "Value = Kind::Name]" and any other as "Value = (Kind)7]".
constexpr std::string_view EnumeratorIn(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <auto Value>
constexpr auto SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
constexpr std::array<std::string_view, sizeof...(Offsets)> NamesOf(std::integer_sequence<int, Offsets...>) {
    return {EnumeratorIn(SignatureOf<static_cast<Enum>(LowestEnumerator + Offsets)>())...};
}

template <class Enum>
inline constexpr auto enumNames = NamesOf<Enum>(std::make_integer_sequence<int, EnumeratorsSearched>());

}  // namespace Detail

/// The name of a value of an `enum class` whose values lie in [-1, 62]; empty for a value that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<long long>(value) - Detail::LowestEnumerator;
    return index >= 0 && index < Detail::EnumeratorsSearched ? Detail::enumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < Detail::EnumeratorsSearched && !name.empty(); ++i) {
        if (Detail::enumNames<Enum>[i] == name) return static_cast<Enum>(Detail::LowestEnumerator + i);
    }
    return std::nullopt;
}

}  // namespace Engine
