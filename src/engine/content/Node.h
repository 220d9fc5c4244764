#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Something is wrong with authored content. The message says where.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : runtime_error(message), _origin(message) {}
    /// An error that passes `origin` on, saying more of where it was met.
    ContentError(const std::string& message, std::string origin) : runtime_error(message), _origin(std::move(origin)) {}

    /// The fault itself, as first reported: the same for every file that uses the broken one.
    const std::string& Origin() const { return _origin; }

private:
    std::string _origin;
};

/// A parsed piece of YAML that remembers where it was written. It never changes, and copies share it.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Node>;

    struct Place {
        std::shared_ptr<const std::string> File;
        int Line = 0;
    };

    Node() = default;
    static Node Null(Place place);
    static Node Scalar(std::string text, Place place = {nullptr, 0});
    /// A scalar that JSON writes without quotes: a number or a truth value.
    static Node Literal(std::string text);
    static Node List(std::vector<Node> items, Place place = {nullptr, 0});
    static Node Map(std::vector<Entry> entries, Place place = {nullptr, 0});

    /// Throws `ContentError` for malformed text; `file` is only for messages.
    static Node Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const { return TheKind() == Kind::Null; }
    bool IsScalar() const { return TheKind() == Kind::Scalar; }
    bool IsList() const { return TheKind() == Kind::List; }
    bool IsMap() const { return TheKind() == Kind::Map; }

    /// These throw `ContentError` on a node of another kind. Null counts as empty text, list and map.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    double Number() const;
    bool Truth() const;

    /// Null when the map has no such key.
    const Node& operator[](std::string_view key) const;

    /// This node with `changes` on top: maps are merged key by key, anything else is replaced.
    Node Overlaid(const Node& changes) const;

    Place Where() const;
    [[noreturn]] void Fail(const std::string& problem) const;
    /// Fails because of `cause`, which `problem` tells of.
    [[noreturn]] void Fail(const std::string& problem, const ContentError& cause) const;

    std::string ToJson() const;

private:
    struct Data;

    explicit Node(Data data);
    Kind TheKind() const;
    const Data& Expect(Kind kind, const char* description) const;

    std::shared_ptr<const Data> _data;
};

}  // namespace Engine
