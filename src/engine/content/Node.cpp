/*
 * Converts YAML text into a tree of immutable nodes, which the rest of the content code queries,
 * merges and writes as JSON. `Parse` lets yaml-cpp read the text, and `Convert` then copies the
 * result recursively, giving each value its file and line. The typed getters go through `Expect`,
 * which treats null as empty and reports other mismatches through `Fail`. Merging builds new
 * nodes, so data shared between copies is not disturbed.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

// The shared body of a node. `Is` tells which of `Text`, `Items` and `Entries` may be filled; the
// others stay empty.
struct Node::Data {
    Kind Is = Kind::Null;
    Place At;
    std::string Text;
    std::vector<Node> Items;
    std::vector<Entry> Entries;
    bool IsLiteral = false;
};

namespace {

/// What one file may grow to once its aliases are written out. The largest file of the game has some five thousand
/// values in a few dozen kilobytes; a file whose aliases nest, each repeating the one before, would grow without end.
struct Budget {
    static constexpr std::size_t MostValues = 200'000;
    // In bytes: 32 << 20 is 33,554,432, and the message shifts it back to say 32 MB.
    static constexpr std::size_t MostText = 32 << 20;

    // Must run before a value's children are converted, so that growth stops on the way and not
    // after the memory is taken. An aliased value is charged again at each place that uses it.
    void Spend(const YAML::Node& yaml, const Node::Place& place) {
        ++values;
        if (yaml.IsScalar()) text += yaml.Scalar().size();
        if (values > MostValues || text > MostText) {
            Node::Null(place).Fail(
                fmt::format("its aliases repeat it past {} values or {} MB of text", MostValues, MostText >> 20));
        }
    }

    std::size_t values = 0;
    std::size_t text = 0;
};

Node Convert(const YAML::Node& yaml, Node::Place place, Budget& budget) {
    budget.Spend(yaml, place);
    // yaml-cpp counts lines from 0, messages count from 1.
    const auto placeOf = [&](const YAML::Node& inner) { return Node::Place{place.File, inner.Mark().line + 1}; };
    if (yaml.IsScalar()) return Node::Scalar(yaml.Scalar(), place);
    if (yaml.IsSequence()) {
        std::vector<Node> items;
        for (const auto& item : yaml) items.push_back(Convert(item, placeOf(item), budget));
        return Node::List(std::move(items), place);
    }
    if (yaml.IsMap()) {
        std::vector<Node::Entry> entries;
        for (const auto& pair : yaml) {
            // A value counts as written on its key's line, which is where a reader looks for it.
            Node value = Convert(pair.second, placeOf(pair.first), budget);
            const std::string& key = pair.first.Scalar();
            // Without this check both entries would stay in the list, and a lookup would silently
            // give the first.
            if (std::ranges::count(entries, key, &Node::Entry::first)) value.Fail("'" + key + "' is given twice");
            entries.emplace_back(key, std::move(value));
        }
        return Node::Map(std::move(entries), place);
    }
    // Even a null keeps its place, so that a later complaint about it can name the line.
    return Node::Null(place);
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
    }
    return quoted + '"';
}

}  // namespace

Node::Node(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(Place place) { return Node({Kind::Null, std::move(place)}); }

Node Node::Scalar(std::string text, Place place) { return Node({Kind::Scalar, std::move(place), std::move(text)}); }

Node Node::Literal(std::string text) { return Node({.Is = Kind::Scalar, .Text = std::move(text), .IsLiteral = true}); }

Node Node::List(std::vector<Node> items, Place place) {
    return Node({.Is = Kind::List, .At = std::move(place), .Items = std::move(items)});
}

Node Node::Map(std::vector<Entry> entries, Place place) {
    return Node({.Is = Kind::Map, .At = std::move(place), .Entries = std::move(entries)});
}

Node Node::Parse(const std::string& yaml, const std::string& file) {
    try {
        Budget budget;
        // The file name is held once and shared by the places of all nodes. Errors thrown by
        // `Convert` are no YAML exceptions and pass the handler below with their own place.
        return Convert(YAML::Load(yaml), {std::make_shared<const std::string>(file), 1}, budget);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

// A default-made node has no data at all and counts as null, so `_data` may be followed only after
// a null check.
Node::Kind Node::TheKind() const { return _data ? _data->Is : Kind::Null; }

// Null gives a shared empty body, which lets callers chain lookups such as `node["a"]["b"].Text()`
// through absent keys. The reference stays valid while some node shares the data.
const Node::Data& Node::Expect(Kind kind, const char* description) const {
    static const Data nothing;
    if (IsNull()) return nothing;
    if (_data->Is != kind) Fail(fmt::format("expected {}", description));
    return *_data;
}

const std::string& Node::Text() const { return Expect(Kind::Scalar, "a single value").Text; }

const std::vector<Node>& Node::Items() const { return Expect(Kind::List, "a list").Items; }

const std::vector<Node::Entry>& Node::Entries() const { return Expect(Kind::Map, "a map of names to values").Entries; }

double Node::Number() const {
    const std::string& text = Text();
    const char* last = text.data() + text.size();
    double value = 0;
    // `from_chars` takes no leading plus, so one is skipped. It stops at the first character that
    // does not fit, so `12px` ends before `last` and fails. It does read `inf` and `nan`, which
    // the finite check turns away. Null has empty text and fails too; it is not 0.
    const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) Fail("expected a number, not '" + text + "'");
    return value;
}

bool Node::Truth() const {
    if (Text() != "true" && Text() != "false") Fail("expected true or false, not '" + Text() + "'");
    return Text() == "true";
}

const Node& Node::operator[](std::string_view key) const {
    // Static, because the result is a reference and must outlive the call.
    static const Node absent;
    const auto found = std::ranges::find(Entries(), key, &Entry::first);
    return found == Entries().end() ? absent : found->second;
}

Node Node::Overlaid(const Node& changes) const {
    // An explicit null in `changes` replaces the old value as well, which is how an inherited
    // value can be cleared.
    if (!IsMap() || !changes.IsMap()) return changes;
    std::vector<Entry> merged = Entries();
    // `{a: 1, b: {c: 2}}` with `{b: {d: 3}}` on top gives `{a: 1, b: {c: 2, d: 3}}`. Known keys
    // keep their position and new ones go to the end.
    for (const auto& [key, value] : changes.Entries()) {
        const auto found = std::ranges::find(merged, key, &Entry::first);
        if (found == merged.end()) {
            merged.emplace_back(key, value);
        } else {
            found->second = found->second.Overlaid(value);
        }
    }
    return Map(std::move(merged), changes.Where());
}

Node::Place Node::Where() const { return _data ? _data->At : Place{}; }

void Node::Fail(const std::string& problem) const {
    const Place place = Where();
    throw ContentError(place.File ? fmt::format("{}:{}: {}", *place.File, place.Line, problem) : problem);
}

void Node::Fail(const std::string& problem, const ContentError& cause) const {
    try {
        // Thrown and caught at once to get the message with its place, which is then joined to the
        // origin of `cause`.
        Fail(problem);
    } catch (const ContentError& error) {
        throw ContentError(error.what(), cause.Origin());
    }
}

std::string Node::ToJson() const {
    if (IsNull()) return "null";
    // Parsed scalars are written as strings, even `3`; just those made by `Literal` go out bare.
    if (IsScalar()) return _data->IsLiteral ? Text() : Quoted(Text());
    std::vector<std::string> parts;
    for (const Node& item : _data->Items) parts.push_back(item.ToJson());
    for (const auto& [key, value] : _data->Entries) parts.push_back(Quoted(key) + ": " + value.ToJson());
    return IsList() ? fmt::format("[{}]", fmt::join(parts, ", ")) : fmt::format("{{{}}}", fmt::join(parts, ", "));
}

}  // namespace Engine
