#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Korvane {

/// What an event carries: nothing, a value, a component or asset, or a list of those. Reading it as something that it
/// is not throws.
class EventParam {
public:
    EventParam() = default;

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> EventParam(T value) : _value(value) {}
    EventParam(std::string text) : _value(std::move(text)) {}
    EventParam(const char* text) : EventParam(std::string(text)) {}

    EventParam(Tracked* object) : _value(Ref<Tracked>(object)) {}
    template <class T>
    EventParam(const Ref<T>& object) : EventParam(static_cast<Tracked*>(object.Get())) {}

    template <class... Items>
    static EventParam List(const Items&... items) {
        EventParam list;
        list._value = std::vector<EventParam>{EventParam(items)...};
        return list;
    }

    /// A value, by its exact type: `param.As<ShipSystemsType>()`.
    template <class T>
    T As() const {
        return std::any_cast<T>(_value);
    }

    /// A component or asset, as any class that it is; null if it is not a T, or is gone.
    template <class T>
    Ref<T> AsRef() const {
        return As<Ref<Tracked>>().As<T>();
    }

    const EventParam& operator[](int index) const {
        return std::any_cast<const std::vector<EventParam>&>(_value).at(index);
    }

private:
    std::any _value;
};

}  // namespace Korvane
