/*
 * Chooses at compile time how each C++ type is read and written, through specialisations of Codec
 * that nest: a map of vectors of references passes through three codecs, each calling the next.
 * Plain types, whole numbers and enums hand their checks to functions compiled in Codec.cpp. After
 * an object is copied, Remap descends through the same containers and points references at the
 * copies.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Copier.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Node.h"
#include "engine/content/Reader.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeName.h"

namespace Engine {

/// How a type of value is written in content. Specialise it with
///     static void Read(const Node&, V&, const Reader&);   // calls node.Fail for a bad value
///     static Node Write(const V&);                        // for dumps
/// and, if the value refers to objects or components, `static void Remap(V&)`.
template <class V>
struct Codec;

// Containers offer Remap only when their element type has one, so the answer passes outwards: a
// vector of int is not Remappable, a vector of Ref<SceneObject> is.
template <class V>
concept Remappable = requires(V& value) {
    Codec<V>::Remap(value);
};

/// A codec whose two functions are compiled once, in Codec.cpp.
template <class V>
struct PlainCodec {
    static void Read(const Node& node, V& value, const Reader& reader);
    static Node Write(const V& value);
};

template <class V>
concept Plain = std::same_as<V, bool> || std::same_as<V, float> || std::same_as<V, double> ||
    std::same_as<V, std::string> || std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4> ||
    std::same_as<V, Color> || std::same_as<V, Rect> || std::same_as<V, Curve> || std::same_as<V, LayerMask>;

template <Plain V>
struct Codec<V> : PlainCodec<V> {};

namespace Detail {

long long ReadInteger(const Node& node, double lowest, double highest);
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);
[[noreturn]] void FailOnAsset(const Node& node, const ContentError& error);

}  // namespace Detail

// bool is integral too; without `!Plain` it would match both this specialisation and the one
// above, which is ambiguous.
template <class V>
requires(std::integral<V> && !Plain<V>) struct Codec<V> {
    static void Read(const Node& node, V& value, const Reader&) {
        using Limits = std::numeric_limits<V>;
        // For std::uint8_t the limits are 0 and 255, so 256 fails in ReadInteger before the cast
        // could wrap it to 0.
        value = static_cast<V>(Detail::ReadInteger(node, double(Limits::min()), double(Limits::max())));
    }
    static Node Write(V value) { return Node::Literal(std::to_string(value)); }
};

template <class V>
requires std::is_enum_v<V>
struct Codec<V> {
    static void Read(const Node& node, V& value, const Reader&) {
        value = static_cast<V>(Detail::ReadEnumerator(node, Detail::enumNames<V>));
    }
    static Node Write(V value) { return Node::Scalar(std::string(EnumName(value))); }
};

/// A list. A single value may stand for a list of one.
template <class V>
struct Codec<std::vector<V>> {
    static void Read(const Node& node, std::vector<V>& values, const Reader& reader) {
        // Reading replaces the old items. If one fails, those before it have already been stored.
        values.clear();
        // A null takes the list's branch and is not wrapped as an item. The shorthand for a single
        // value does not work for values that are lists themselves: [1, 2] for a vector of Vec2
        // reads as two items, (1, 1) and (2, 2).
        for (const Node& item : node.IsList() || node.IsNull() ? node.Items() : std::vector{node}) {
            V value{};
            Codec<V>::Read(item, value, reader);
            values.push_back(std::move(value));
        }
    }
    static Node Write(const std::vector<V>& values) {
        std::vector<Node> items;
        items.reserve(values.size());
        for (const V& value : values) items.push_back(Codec<V>::Write(value));
        return Node::List(std::move(items));
    }
    static void Remap(std::vector<V>& values) requires Remappable<V> {
        for (V& value : values) Codec<V>::Remap(value);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(const Node& node, std::optional<V>& value, const Reader& reader) {
        if (node.IsNull()) return value.reset();
        // emplace discards the old value first, so whatever the node leaves out falls back to the
        // defaults of V.
        Codec<V>::Read(node, value.emplace(), reader);
    }
    static Node Write(const std::optional<V>& value) { return value ? Codec<V>::Write(*value) : Node(); }
    static void Remap(std::optional<V>& value) requires Remappable<V> {
        if (value) Codec<V>::Remap(*value);
    }
};

/// A map whose keys are texts, whole numbers or enumerators.
template <class Key, class V, class Compare>
struct Codec<std::map<Key, V, Compare>> {
    using Map = std::map<Key, V, Compare>;

    static void Read(const Node& node, Map& values, const Reader& reader) {
        values.clear();
        for (const auto& [name, item] : node.Entries()) {
            Key key{};
            // The key's node carries the position of its item, so that a bad key is reported at
            // its entry.
            Codec<Key>::Read(Node::Scalar(name, item.Where()), key, reader);
            // Two names that decode to the same key share one value, the later read over the
            // earlier.
            Codec<V>::Read(item, values[key], reader);
        }
    }
    static Node Write(const Map& values) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : values)
            entries.emplace_back(Codec<Key>::Write(key).Text(), Codec<V>::Write(value));
        return Node::Map(std::move(entries));
    }
    // Keys are const within a map, so references can be remapped in the values only.
    static void Remap(Map& values) requires Remappable<V> {
        for (auto& [key, value] : values) Codec<V>::Remap(value);
    }
};

/// An asset by its path in content, or an object or component by its path in the hierarchy.
template <class T>
struct Codec<Ref<T>> {
    // The traits and casts below need T complete; a mere forward declaration stops the build here.
    static_assert(sizeof(T) > 0, "Describe needs the whole class of every Ref field that it lists");
    static constexpr bool IsAsset = std::derived_from<T, Asset>;

    static void Read(const Node& node, Ref<T>& value, const Reader& reader) {
        const std::string& reference = node.Text();
        if (reference.empty()) {
            value = nullptr;
            return;
        }
        if constexpr (IsAsset) {
            try {
                if constexpr (std::is_abstract_v<T>) {
                    // An abstract T cannot be created itself, so the file names the concrete type
                    // and As yields null if that is no T. The throw stays inside the try so that
                    // it, too, is reported at the node.
                    value = T::RequireAny(reference).template As<T>();
                    if (!value) throw ContentError(reference + " is no usable " + TypeName(typeid(T)));
                } else {
                    value = Assets::Require<std::remove_const_t<T>>(reference);
                }
            } catch (const ContentError& error) {
                Detail::FailOnAsset(node, error);
            }
        } else if constexpr (std::same_as<T, SceneObject>) {
            value = reader.FindObject(reference, node);
        } else {
            // dynamic_cast lets derived classes match, and the static_cast below relies on this
            // test having passed.
            const auto accepts = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
            value = static_cast<T&>(reader.FindComponent(reference, node, TypeName(typeid(T)), accepts));
        }
    }
    static Node Write(const Ref<T>& value) {
        return value ? Node::Scalar(static_cast<const Tracked&>(*value).Path()) : Node();
    }
    // References to assets have no Remap, so a copy shares its assets with the original.
    static void Remap(Ref<T>& value) requires(!IsAsset) {
        // Until now the field points at the original's target. If that was copied too, the
        // reference moves to its twin, which was made as the same registered type, so the cast
        // holds. For a target outside the copied tree CopyOf gives null and the reference stays.
        if (Tracked* copy = value ? Copier::CopyOf(*value) : nullptr) value = static_cast<T*>(copy);
    }
};

}  // namespace Engine
