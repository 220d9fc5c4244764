#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane {

/// An authored catalogue in JSON, read one entry at a time. An entry that cannot be used is told of once, by its file,
/// its line and its name, and left out: one slip costs that entry, not the whole catalogue.
class CatalogueFile {
public:
    /// Names an entry in messages, from what can be read of it.
    using Namer = std::function<std::string(const JsonReader& entry, std::size_t index)>;

    /// The catalogue of this game, read by `load` on its first use.
    template <class Catalogue>
    static const Catalogue& Cached(Catalogue (*load)()) {
        auto& catalogue = State<std::optional<Catalogue>>();
        if (!catalogue) catalogue = load();
        return *catalogue;
    }

    /// Nothing when there is no such text asset. One that is not JSON at all is reported, and has no entries.
    static std::optional<CatalogueFile> Open(const std::string& path, Namer namer);

    /// Each entry of the root's array `member` that reads whole, with its index in the file.
    template <class Entry>
    std::vector<std::pair<std::size_t, Entry>> Read(std::string_view member) {
        std::vector<std::pair<std::size_t, Entry>> entries;
        if (!_document) return entries;
        try {
            const auto array = _document->Reader().Member(member);
            if (!array) {
                // A catalogue without its list has lost every entry, and what refers to them would be told of one
                // by one.
                Log::Error("{}:1: there is no '{}'", FileName(), member);
                _leftOut = true;
                return entries;
            }
            const std::vector<JsonReader> items = array->Items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                try {
                    Entry entry{};
                    ReadJson(items[i], entry);
                    entries.emplace_back(i, std::move(entry));
                } catch (const JsonError& error) {
                    Report(member, i, error.what(), error.Path());
                    _leftOut = true;
                }
            }
        } catch (const JsonError& error) {
            Log::Error("{}: {}", FileName(), error.what());
            _leftOut = true;
        }
        return entries;
    }

    /// Whether some entry, or the whole file, could not be read: what refers to it may be missing for that reason.
    bool LeftOut() const { return _leftOut; }

    /// Logs a problem of the entry at `index` of `member`, at the line of `at` (a reader's path) or of the entry.
    void Report(std::string_view member, std::size_t index, std::string_view problem, std::string_view at = {}) const;

private:
    CatalogueFile(std::string path, std::string text, Namer namer);

    std::string FileName() const;
    int LineOf(std::string_view path) const;

    std::string _path;
    std::string _text;
    Namer _namer;
    std::shared_ptr<const JsonDocument> _document;
    bool _leftOut = false;
};

}  // namespace Korvane
