#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Text that is not JSON, or JSON that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    JsonError(const std::string& message, std::string path) : runtime_error(message), _path(std::move(path)) {}
    JsonError(const std::string& message, std::size_t byte) : runtime_error(message), _byte(byte) {}

    /// Where in the document the reader was: "$.Equipments[3]._data.Id". Empty for text that is not JSON.
    const std::string& Path() const { return _path; }
    /// For text that is not JSON, the byte, counted from 1, at which it stops being JSON; 0 when not known.
    std::size_t Byte() const { return _byte; }
    /// The line of `text` that holds that byte; 0 when the byte is not known.
    int LineIn(std::string_view text) const;

private:
    std::string _path;
    std::size_t _byte = 0;
};

/// One value of a document. Asking for a type that it does not hold throws a JsonError that says where it is.
class JsonReader {
public:
    bool IsNull() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& String() const;

    std::vector<JsonReader> Items() const;
    std::vector<std::string> MemberNames() const;
    std::optional<JsonReader> Member(std::string_view name) const;

    /// Throws unless the condition holds; `expected` completes "expected ...".
    void Expect(bool condition, std::string_view expected) const;

private:
    friend class JsonDocument;
    JsonReader(const void* value, std::string path) : _value(value), _path(std::move(path)) {}

    const void* _value;
    std::string _path;
};

/// One value of a document that is being built. It is valid until its parent gets another item or member.
class JsonWriter {
public:
    void Set(bool value);
    void Set(int value);
    void Set(float value);
    void Set(const std::string& value);

    void MakeArray();
    JsonWriter AddItem();
    void MakeObject();
    JsonWriter AddMember(std::string_view name);

private:
    friend class JsonDocument;
    explicit JsonWriter(void* value) : _value(value) {}

    void* _value;
};

/// A JSON tree whose objects keep their members in order. Most code wants the typed functions of Json.h.
class JsonDocument {
public:
    JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    ~JsonDocument();

    static JsonDocument FromText(std::string_view text);
    static JsonDocument FromCbor(std::string_view bytes);

    /// Indented by two spaces.
    std::string ToText() const;
    std::string ToCbor() const;

    JsonReader Reader() const;
    JsonWriter Writer();

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

}  // namespace Engine
