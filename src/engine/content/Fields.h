#pragma once

#include <concepts>
#include <string_view>

#include "engine/content/Codec.h"
#include "engine/content/FieldList.h"

namespace Engine {

template <class V>
inline constexpr ValueOps opsOf{
    typeid(V),
    [](const Node& node, void* value, const Reader& reader) { Codec<V>::Read(node, *static_cast<V*>(value), reader); },
    [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); },
    [](const void* from, void* to) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    []() -> void (*)(void*) {
        if constexpr (Remappable<V>) {
            return [](void* value) { Codec<V>::Remap(*static_cast<V*>(value)); };
        } else {
            return nullptr;
        }
    }()};

/// What a type's `static void Describe(Fields<T>&)` lists its authored fields and its handlers on. That one list
/// serves loading, copying, checking and dumping.
template <class T>
class Fields {
public:
    /// `sample` lies within the object that begins at `whole`, and shows where each member is.
    Fields(FieldList& list, const T& sample, const void* whole) : _list(list), _sample(sample), _whole(whole) {}

    /// Takes over what a base class lists. A class that has no `Describe` of its own does so by itself.
    template <class Base>
    void Include() {
        IncludeFrom(&Base::Describe);
    }

    template <class V, class Owner>
    void Add(std::string_view name, V Owner::*member) {
        const auto* address = reinterpret_cast<const std::byte*>(&(_sample.*member));
        _list.Add(FieldInfo{name, address - static_cast<const std::byte*>(_whole), &opsOf<V>});
    }

    /// Lets content bind a member function by name, and `Call` and `Send` reach it.
    template <class Result, class Owner>
    void Handler(std::string_view name, Result (Owner::*method)()) {
        const auto call = [method](Tracked& target, const Node&) { (static_cast<T&>(target).*method)(); };
        const auto check = [](const Node& argument) {
            if (!argument.IsNull()) argument.Fail("this handler takes no argument");
        };
        _list.Add(HandlerInfo{name, call, check});
    }

    /// The argument is authored in brackets after the handler's name.
    template <class Result, class Owner, class Argument>
    void Handler(std::string_view name, Result (Owner::*method)(Argument)) {
        using V = std::remove_cvref_t<Argument>;
        const auto call = [method](Tracked& target, const Node& argument) {
            (static_cast<T&>(target).*method)(ReadArgument<V>(argument));
        };
        _list.Add(HandlerInfo{name, call, [](const Node& argument) { ReadArgument<V>(argument); }});
    }

private:
    template <class Base>
    void IncludeFrom(void (*describe)(Fields<Base>&)) {
        Fields<Base> fields(_list, _sample, _whole);
        describe(fields);
    }

    template <class V>
    static V ReadArgument(const Node& argument) {
        V value{};
        Codec<V>::Read(argument, value, Reader());
        return value;
    }

    FieldList& _list;
    const T& _sample;
    const void* _whole;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

template <Described T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        FieldList members;
        const auto sample = std::make_unique<T>();
        Fields<T> fields(members, *sample, sample.get());
        if constexpr (std::derived_from<T, Component>) fields.template Include<Component>();
        fields.template Include<T>();
        return members;
    }();
    return list;
}

/// A plain struct with a `Describe` is written as a map of its fields.
template <Described V>
struct Codec<V> {
    static void Read(const Node& node, V& value, const Reader& reader) { FieldsOf<V>().Read(node, &value, reader); }
    static Node Write(const V& value) { return FieldsOf<V>().Write(&value); }
    static void Remap(V& value) { FieldsOf<V>().Remap(&value); }
};

}  // namespace Engine
