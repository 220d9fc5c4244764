#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/input/KeyCode.h"
#include "engine/json/JsonDocument.h"

namespace Engine {

/// How one type is read and written. Numbers, texts, enumerations (as numbers), vectors, arrays, shared pointers and
/// classes with a `DescribeJson` are covered here; specialise it for anything else.
template <class T>
struct JsonCodec;

template <class T>
void ReadJson(const JsonReader& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

template <class T>
void WriteJson(JsonWriter json, const T& value) {
    JsonCodec<T>::Write(json, value);
}

/// Reads a whole document. Members that it lacks keep their defaults; anything unusable throws a JsonError.
template <class T>
T FromJson(const JsonDocument& document) {
    T value{};
    ReadJson(document.Reader(), value);
    return value;
}

template <class T>
JsonDocument ToJson(const T& value) {
    JsonDocument document;
    WriteJson(document.Writer(), value);
    return document;
}

/// The enumerator that `name`, a text or a member's name at `json`, stands for.
template <class E>
E ReadEnumName(const JsonReader& json, std::string_view name) {
    const auto value = ParseEnum<E>(name);
    json.Expect(value.has_value(), "the name of an enumerator");
    return *value;
}

/// A class lists its members once, in the order they are written, for both directions:
///
///     static void DescribeJson(JsonFields<MissionData>& fields) { fields.Add("Name", &MissionData::Name); }
template <class T>
class JsonFields {
public:
    static void Read(const JsonReader& json, T& object) {
        JsonFields fields(object);
        fields._reader = &json;
        fields._target = &object;
        T::DescribeJson(fields);
    }

    static void Write(JsonWriter json, const T& object) {
        json.MakeObject();
        JsonFields fields(object);
        fields._writer = &json;
        T::DescribeJson(fields);
    }

    template <class V, class Owner>
    void Add(std::string_view name, V Owner::*member) {
        AddProperty(name, member, member);
    }

    /// A member that is written from a getter and read into a field.
    template <class Getter, class V, class Owner>
    void AddProperty(std::string_view name, Getter getter, V Owner::*member) {
        AddWriteOnly(name, getter);
        if (const auto json = Find(name)) ReadJson(*json, _target->*member);
    }

    /// A derived value: written, and ignored on reading.
    template <class Getter>
    void AddWriteOnly(std::string_view name, Getter getter) {
        if (_writer) WriteJson(_writer->AddMember(name), std::invoke(getter, _object));
    }

    /// An enumeration that is written as its enumerator's name.
    template <class E, class Owner>
    void AddByName(std::string_view name, E Owner::*member) {
        AddWriteOnly(name, [member](const T& object) { return std::string(EnumName(object.*member)); });
        if (const auto json = Find(name)) _target->*member = ReadEnumName<E>(*json, json->String());
    }

    /// Rejects an object whose members, as read so far, fail the test. `expected` completes "expected ...".
    template <class Test>
    void Require(std::string_view expected, Test test) {
        if (_reader) _reader->Expect(std::invoke(test, _object), expected);
    }

private:
    explicit JsonFields(const T& object) : _object(object) {}

    std::optional<JsonReader> Find(std::string_view name) const {
        return _reader ? _reader->Member(name) : std::nullopt;
    }

    const T& _object;
    T* _target = nullptr;
    const JsonReader* _reader = nullptr;
    JsonWriter* _writer = nullptr;
};

template <class T>
struct JsonCodec {
    static void Read(const JsonReader& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = json.Bool();
        } else if constexpr (std::is_same_v<T, int>) {
            value = json.Int();
        } else if constexpr (std::is_same_v<T, float>) {
            value = json.Float();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.IsNull()) value = json.String();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(json.Int());
            json.Expect(!EnumName(value).empty(), "the number of an enumerator");
        } else {
            JsonFields<T>::Read(json, value);
        }
    }

    static void Write(JsonWriter json, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            json.Set(static_cast<int>(value));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            json.Set(value);
        } else {
            JsonFields<T>::Write(json, value);
        }
    }
};

template <>
struct JsonCodec<KeyCode> {
    static void Read(const JsonReader& json, KeyCode& key) {
        json.Expect(json.Int() >= 0 && json.Int() < KeyCodeLimit, "a key code");
        key = static_cast<KeyCode>(json.Int());
    }

    static void Write(JsonWriter json, KeyCode key) { json.Set(static_cast<int>(key)); }
};

template <class Range>
void WriteJsonItems(JsonWriter json, const Range& items) {
    json.MakeArray();
    for (const auto& item : items) WriteJson(json.AddItem(), item);
}

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const JsonReader& json, std::vector<T>& items) {
        items.clear();
        for (const JsonReader& item : json.Items()) ReadJson(item, items.emplace_back());
    }

    static void Write(JsonWriter json, const std::vector<T>& items) { WriteJsonItems(json, items); }
};

template <class T, std::size_t Count>
struct JsonCodec<std::array<T, Count>> {
    static void Read(const JsonReader& json, std::array<T, Count>& items) {
        const auto stored = json.Items();
        json.Expect(stored.size() == Count, std::to_string(Count) + " items");
        for (std::size_t i = 0; i < Count; ++i) ReadJson(stored[i], items[i]);
    }

    static void Write(JsonWriter json, const std::array<T, Count>& items) { WriteJsonItems(json, items); }
};

/// A shared object is stored in place, and is never null.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const JsonReader& json, std::shared_ptr<T>& pointer) {
        auto value = std::make_shared<std::remove_const_t<T>>();
        ReadJson(json, *value);
        pointer = std::move(value);
    }

    static void Write(JsonWriter json, const std::shared_ptr<T>& pointer) { WriteJson(json, *pointer); }
};

}  // namespace Engine
