/*
 * Opens a JSON text asset as a catalogue and turns trouble with its entries into log lines that
 * give file, line and name. Open yields nothing for a missing asset, while the constructor parses
 * the text once and keeps both text and document. Read takes entries from that document; Report
 * asks the namer for a name and LineOf for a line, which parses the kept text again as YAML.
 */
#include "core/catalogue/CatalogueFile.h"

#include <algorithm>
#include <charconv>

#include "engine/content/Node.h"

namespace Korvane {

std::optional<CatalogueFile> CatalogueFile::Open(const std::string& path, Namer namer) {
    const auto text = Assets::Find<TextAsset>(path);
    if (!text) return std::nullopt;
    return CatalogueFile(path, text->Text(), std::move(namer));
}

CatalogueFile::CatalogueFile(std::string path, std::string text, Namer namer)
    : _path(std::move(path)), _text(std::move(text)), _namer(std::move(namer)) {
    try {
        _document = std::make_shared<const JsonDocument>(JsonDocument::FromText(_text));
    } catch (const JsonError& error) {
        // The byte where the text stops being JSON is on the line that the author has to mend.
        Log::Error("{}:{}: {}", FileName(), std::max(error.LineIn(_text), 1), error.what());
        // With no document, Read returns no entries, and this flag tells the caller that the list
        // is empty because of a fault.
        _leftOut = true;
    } catch (const std::exception& error) {
        Log::Error("{}:1: {}", FileName(), error.what());
        _leftOut = true;
    }
}

std::string CatalogueFile::FileName() const { return _path + TextAsset::Extension; }

void CatalogueFile::Report(std::string_view member, std::size_t index, std::string_view problem,
                           std::string_view at) const {
    const std::string entry = fmt::format("$.{}[{}]", member, index);
    std::string name = fmt::format("{}[{}]", member, index);
    try {
        if (_document) name = _namer(_document->Reader().Member(member)->Items().at(index), index);
    } catch (const std::exception&) {
        // Too broken to be named by more than its place.
    }
    Log::Error("{}:{}: {}: {}", FileName(), LineOf(at.empty() ? std::string_view(entry) : at), name, problem);
}

// JSON keeps no lines, but it is YAML too, and the content's YAML reader remembers where each value was written.
int CatalogueFile::LineOf(std::string_view path) const {
    Node node;
    try {
        node = Node::Parse(_text, FileName());
        int line = node.Where().Line;
        std::size_t at = path.starts_with('$') ? 1 : 0;
        // For "$.Equipments[2]._data" the steps are Equipments, index 2, then _data. After each
        // step `line` holds the last value reached, so a path that breaks off gives the line of
        // its nearest ancestor found.
        while (at < path.size()) {
            if (path[at] == '.') {
                const std::size_t end = path.find_first_of(".[", at + 1);
                node = node[path.substr(at + 1, end - at - 1)];
                at = end == std::string_view::npos ? path.size() : end;
            } else if (path[at] == '[') {
                std::size_t index = 0;
                const auto [end, error] = std::from_chars(path.data() + at + 1, path.data() + path.size(), index);
                if (error != std::errc() || index >= node.Items().size()) break;
                node = node.Items()[index];
                at = static_cast<std::size_t>(end - path.data()) + 1;
            } else {
                break;
            }
            // A null without a line ends the walk, so a missing member is reported at its parent;
            // a null that has a line still counts.
            if (node.IsNull() && node.Where().Line == 0) break;
            line = node.Where().Line;
        }
        return line;
    } catch (const ContentError&) {
        return 1;
    }
}

}  // namespace Korvane
