#pragma once

#include <optional>
#include <string>

#include "core/storage/JsonDotNetConverter.h"

namespace Korvane {

/// Parses an authored JSON text asset: nothing if there is none, a JsonError that names it if it is malformed.
template <class T>
std::optional<T> LoadJsonAsset(const std::string& path) {
    const auto text = Assets::Find<TextAsset>(path);
    if (!text) return std::nullopt;
    try {
        return JsonDotNetConverter::To<T>(text->Text());
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

/// The one T of the game, parsed from that asset on first use; empty if there is no such asset.
template <class T>
const T& LoadCatalogue(const std::string& path) {
    auto& catalogue = State<std::optional<T>>();
    if (!catalogue) catalogue = LoadJsonAsset<T>(path).value_or(T{});
    return *catalogue;
}

}  // namespace Korvane
