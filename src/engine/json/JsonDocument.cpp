/*
 * Turns JSON text and CBOR bytes into a tree and back, with typed access through readers and
 * writers that hold bare pointers into that tree. Both loaders first run the input through a pass
 * that only counts nesting, then parse it again to build the tree. Reading starts at the root, and
 * each step down lengthens the path that an error message quotes. Readers and writers are usable
 * only while the tree lives.
 */
#include "engine/json/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Value = nlohmann::ordered_json;

const Value& Of(const void* value) { return *static_cast<const Value*>(value); }
Value& Of(void* value) { return *static_cast<Value*>(value); }

/// Checks a document before its tree is built, because copying a very deep tree would overflow the stack.
class NestingCheck final : public nlohmann::json_sax<Value> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

    /// The library's own message quotes the input, which for a damaged file is not printable.
    bool parse_error(std::size_t position, const std::string&, const Value::exception&) override {
        throw JsonError(fmt::format("malformed at byte {}", position), position);
    }

private:
    static constexpr int MaxDepth = 64;

    bool Enter() {
        // The container being entered is counted first, so 64 levels pass and the 65th throws.
        if (++_depth > MaxDepth) throw JsonError("nested too deeply");
        return true;
    }

    bool Leave() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

void CheckNesting(std::string_view input, Value::input_format_t format) {
    NestingCheck check;
    // The result can be ignored: no callback returns false, and malformed input leaves through the
    // exception in parse_error.
    Value::sax_parse(input, &check, format);
}

/// The double with the float's shortest digits, so that 0.35f is written as 0.35.
double Widen(float value) {
    // These are the fewest digits that read back as the same float. A plain cast of 0.35f would
    // give 0.3499999940395355.
    const std::string digits = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

}  // namespace

int JsonError::LineIn(std::string_view text) const {
    if (_byte == 0) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(_byte - 1, text.size()), '\n'));
}

bool JsonReader::IsNull() const { return Of(_value).is_null(); }

bool JsonReader::Bool() const {
    Expect(Of(_value).is_boolean(), "true or false");
    return Of(_value).get<bool>();
}

int JsonReader::Int() const {
    Expect(Of(_value).is_number(), "a whole number");
    const auto number = Of(_value).get<double>();
    // A double holds every int exactly, so 3.0 passes as 3 while 3.5 fails. The range, -2147483647
    // to 2147483647, is checked before the cast, which is undefined for numbers that do not fit.
    Expect(number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max(), "a whole number");
    return static_cast<int>(number);
}

float JsonReader::Float() const {
    Expect(Of(_value).is_number(), "a number");
    const auto number = Of(_value).get<double>();
    // NaN fails as well, because every comparison with it is false.
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a finite number");
    return static_cast<float>(number);
}

const std::string& JsonReader::String() const {
    Expect(Of(_value).is_string(), "a text");
    return Of(_value).get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Items() const {
    Expect(Of(_value).is_array(), "an array");
    std::vector<JsonReader> items;
    for (const Value& item : Of(_value)) items.push_back({&item, fmt::format("{}[{}]", _path, items.size())});
    return items;
}

std::vector<std::string> JsonReader::MemberNames() const {
    Expect(Of(_value).is_object(), "an object");
    std::vector<std::string> names;
    for (const auto& member : Of(_value).items()) names.push_back(member.key());
    return names;
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    Expect(Of(_value).is_object(), "an object");
    const auto member = Of(_value).find(std::string(name));
    // A missing member gives nothing, but one that holds null gives a reader, whose IsNull is
    // true.
    if (member == Of(_value).end()) return std::nullopt;
    return JsonReader(&*member, fmt::format("{}.{}", _path, name));
}

void JsonReader::Expect(bool condition, std::string_view expected) const {
    if (!condition) throw JsonError(fmt::format("{}: expected {}", _path, expected), _path);
}

void JsonWriter::Set(bool value) { Of(_value) = value; }
void JsonWriter::Set(int value) { Of(_value) = value; }
void JsonWriter::Set(const std::string& value) { Of(_value) = value; }

void JsonWriter::Set(float value) {
    // JSON has no infinities, and one stray value must not make a whole record unreadable.
    Of(_value) = std::isfinite(value) ? Widen(value) : 0.0;
}

void JsonWriter::MakeArray() { Of(_value) = Value::array(); }
JsonWriter JsonWriter::AddItem() { return JsonWriter(&Of(_value).emplace_back()); }
void JsonWriter::MakeObject() { Of(_value) = Value::object(); }
// A new member starts as null. A name used twice refers to the same member, so the later value
// replaces the earlier.
JsonWriter JsonWriter::AddMember(std::string_view name) { return JsonWriter(&Of(_value)[std::string(name)]); }

struct JsonDocument::Tree {
    Value Root;
};

// The tree lives on the heap, so moving the document leaves its address alone and readers of it
// stay valid.
JsonDocument::JsonDocument() : _tree(std::make_unique<Tree>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::FromText(std::string_view text) {
    CheckNesting(text, Value::input_format_t::json);
    JsonDocument document;
    document._tree->Root = Value::parse(text);
    return document;
}

JsonDocument JsonDocument::FromCbor(std::string_view bytes) {
    // Chunked texts nest too, out of the check's sight, and each level begins with one of these two bytes.
    constexpr int mostChunkMarkers = 2000;
    // Ordinary content can hold these bytes too (an underscore is 0x5F), so the count may be above
    // the real nesting but never below it.
    if (std::ranges::count_if(bytes, [](char c) { return c == '\x5F' || c == '\x7F'; }) > mostChunkMarkers) {
        throw JsonError("nested too deeply");
    }
    CheckNesting(bytes, Value::input_format_t::cbor);
    JsonDocument document;
    document._tree->Root = Value::from_cbor(bytes);
    return document;
}

// Bytes that are not valid UTF-8 come out as the replacement character; the library's default is
// to throw.
std::string JsonDocument::ToText() const { return _tree->Root.dump(2, ' ', false, Value::error_handler_t::replace); }

std::string JsonDocument::ToCbor() const {
    std::string bytes;
    Value::to_cbor(_tree->Root, bytes);
    return bytes;
}

JsonReader JsonDocument::Reader() const { return {&_tree->Root, "$"}; }
JsonWriter JsonDocument::Writer() { return JsonWriter(&_tree->Root); }

}  // namespace Engine
