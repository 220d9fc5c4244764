/*
 * Converts plain engine values to content nodes and back. PlainCodec forwards to the ReadValue and
 * WriteValue overloads, chosen by the value's type, and most of those lean on ReadNumbers and
 * WriteNumbers. A value that a reader rejects ends in Fail on its node. The Detail functions do
 * the checking for the codec templates in the header.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

template <std::floating_point Number>
Node WriteNumber(Number value) {
    // NaN and infinity become a null node instead of a literal.
    return std::isfinite(value) ? Node::Literal(fmt::format("{}", value)) : Node();
}

Node WriteNumbers(std::initializer_list<float> values) {
    std::vector<Node> items;
    for (const float value : values) items.push_back(WriteNumber(value));
    return Node::List(std::move(items));
}

/// A list of `fewest` to `most` numbers laid over `values`; a single number fills them all.
Vec4 ReadNumbers(const Node& node, std::size_t fewest, std::size_t most, Vec4 values = Vec4(0)) {
    // One number fills all four components, so 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsScalar()) return Vec4(static_cast<float>(node.Number()));
    const auto& items = node.Items();
    if (items.size() < fewest || items.size() > most) node.Fail(fmt::format("expected {} numbers", most));
    // Components past the end of the list keep what `values` held: [1, 2] for a Vec3 leaves z at
    // 0, and [1, 0.5, 0] for a Color leaves alpha at 1.
    for (int i = 0; i < std::ssize(items); ++i) values[i] = static_cast<float>(items[i].Number());
    return values;
}

Color ReadHexColor(const Node& node) {
    const std::string& text = node.Text();
    const char* last = text.data() + text.size();
    std::uint32_t bits = 0;
    // Testing for '#' first keeps empty text away from data() + 1. from_chars stops at the first
    // character that is no hex digit, so "#ff88zz" ends short of `last` and fails. Eight digits at
    // most fit the 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, last, bits, 16).ptr != last) {
        node.Fail("expected a colour such as \"#ff8800\" (in quotes) or [1, 0.5, 0, 1]");
    }
    // With nine characters the lowest byte is alpha: #ff880080 gives the colour ff8800 and an
    // alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

void ReadValue(const Node& node, bool& value) { value = node.Truth(); }
void ReadValue(const Node& node, float& value) { value = static_cast<float>(node.Number()); }
void ReadValue(const Node& node, double& value) { value = node.Number(); }
void ReadValue(const Node& node, std::string& value) { value = node.Text(); }
void ReadValue(const Node& node, Vec2& value) { value = Vec2(ReadNumbers(node, 2, 2)); }
void ReadValue(const Node& node, Vec3& value) { value = Vec3(ReadNumbers(node, 2, 3)); }
void ReadValue(const Node& node, Vec4& value) { value = ReadNumbers(node, 4, 4); }

void ReadValue(const Node& node, Color& value) {
    // A lone number goes to the hex reader and fails there; it does not fill the channels as it
    // would for a Vec4.
    if (!node.IsList()) {
        value = ReadHexColor(node);
        return;
    }
    const Vec4 rgba = ReadNumbers(node, 3, 4, Vec4(1));
    value = {rgba.r, rgba.g, rgba.b, rgba.a};
}

void ReadValue(const Node& node, Rect& value) {
    const Vec4 edges = ReadNumbers(node, 4, 4);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadValue(const Node& node, Curve& value) {
    std::vector<Vec2> keys;
    // A lone 3 becomes a curve with the single key (0, 3).
    if (node.IsScalar()) {
        keys.emplace_back(0, node.Number());
    } else {
        for (const Node& key : node.Items()) keys.emplace_back(ReadNumbers(key, 2, 2));
    }
    value = Curve(std::move(keys));
}

void ReadValue(const Node& node, LayerMask& value) {
    value = {};
    // The mask starts empty and gains each named layer, so an empty list gives an empty mask and a
    // repeated name changes nothing.
    for (const Node& name : node.IsScalar() ? std::vector{node} : node.Items()) {
        const auto layer = Layers::Find(name.Text());
        if (!layer && name.Text() != "All") name.Fail("unknown layer '" + name.Text() + "'");
        value = value | (layer ? LayerMask::Only(*layer) : LayerMask::All());
    }
}

Node WriteValue(bool value) { return Node::Literal(value ? "true" : "false"); }
Node WriteValue(float value) { return WriteNumber(value); }
Node WriteValue(double value) { return WriteNumber(value); }
Node WriteValue(const std::string& value) { return Node::Scalar(value); }
Node WriteValue(Vec2 value) { return WriteNumbers({value.x, value.y}); }
Node WriteValue(Vec3 value) { return WriteNumbers({value.x, value.y, value.z}); }
Node WriteValue(Vec4 value) { return WriteNumbers({value.x, value.y, value.z, value.w}); }
Node WriteValue(Color value) { return WriteNumbers({value.r, value.g, value.b, value.a}); }
Node WriteValue(Rect value) { return WriteNumbers({value.Min.x, value.Min.y, value.Max.x, value.Max.y}); }
Node WriteValue(const Curve& value) { return Codec<std::vector<Vec2>>::Write(value.Keys()); }

Node WriteValue(LayerMask value) {
    if (value == LayerMask::All()) return Node::Scalar("All");
    std::vector<Node> names;
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (value.Contains(layer)) names.push_back(Node::Scalar(Layers::NameOf(layer)));
    }
    return Node::List(std::move(names));
}

}  // namespace

template <class V>
void PlainCodec<V>::Read(const Node& node, V& value, const Reader&) {
    ReadValue(node, value);
}

template <class V>
Node PlainCodec<V>::Write(const V& value) {
    return WriteValue(value);
}

// The header only declares PlainCodec's functions, so each type in its `Plain` concept needs a
// line here, besides its two overloads, or code that uses the codec fails to link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Curve>;
template struct PlainCodec<LayerMask>;

long long Detail::ReadInteger(const Node& node, double lowest, double highest) {
    // Below 2^53, about 9.007e15, a double holds every whole number exactly. The cap also protects
    // the cast: the maximum of a signed 64-bit type rounds up to 2^63 as a double, which long long
    // cannot hold.
    constexpr double LargestExact = 9e15;
    const double value = node.Number();
    // A fraction differs from its floor (2.5 against 2) and NaN differs from itself, so both fail
    // here; infinity fails the range test.
    if (value != std::floor(value) || value < std::max(lowest, -LargestExact) ||
        value > std::min(highest, LargestExact)) {
        node.Fail("'" + node.Text() + "' is not a whole number in range");
    }
    return static_cast<long long>(value);
}

int Detail::ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    std::vector<std::string_view> known;
    for (int i = 0; i < std::ssize(names); ++i) {
        // Empty names are values without an enumerator; skipping them keeps empty text from
        // matching. The table begins at LowestEnumerator, -1, so a match at index 3 returns 2.
        if (names[i].empty()) continue;
        if (names[i] == node.Text()) return LowestEnumerator + i;
        known.push_back(names[i]);
    }
    node.Fail(fmt::format("'{}' is none of: {}", node.Text(), fmt::join(known, ", ")));
}

void Detail::FailOnAsset(const Node& node, const ContentError& error) {
    node.Fail(fmt::format("cannot use '{}': {}", node.Text(), error.what()), error);
}

}  // namespace Engine
