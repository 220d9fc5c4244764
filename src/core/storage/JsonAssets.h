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
        // Text that stops being JSON is told at the line where it does; a value of the wrong kind by its place.
        const std::string file = path + TextAsset::Extension;
        const int line = error.LineIn(text->Text());
        throw JsonError(line > 0 ? fmt::format("{}:{}: {}", file, line, error.what())
                                 : fmt::format("{}: {}", file, error.what()));
    }
}

/// The one T of the game, parsed from that asset on first use; empty if there is no such asset, or if it is broken,
/// which is told once.
template <class T>
const T& LoadCatalogue(const std::string& path) {
    auto& catalogue = State<std::optional<T>>();
    if (!catalogue) {
        try {
            catalogue = LoadJsonAsset<T>(path).value_or(T{});
        } catch (const JsonError& error) {
            Log::Error("{}", error.what());
            catalogue = T{};
        }
    }
    return *catalogue;
}

}  // namespace Korvane
