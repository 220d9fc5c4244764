#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class Component;
/// The concrete type of a component; defined beside `Component`, since here the class is not complete yet.
inline const std::type_info& ConcreteType(const Component& component);

/// What `dynamic_cast<T*>` gives for a component, remembered for each concrete type that has been asked about. A cast
/// that fails walks the component's whole class tree, comparing type names as it goes, and looking components up by
/// type is among the commonest things a frame does. The answer depends on the concrete type alone.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        constexpr std::intptr_t NoCast = std::numeric_limits<std::intptr_t>::min();
        thread_local std::unordered_map<const std::type_info*, std::intptr_t> offsets;
        if (!component) return nullptr;
        const auto address = reinterpret_cast<std::intptr_t>(component);
        auto [known, isNew] = offsets.try_emplace(&ConcreteType(*component), NoCast);
        if (isNew) {
            if (T* cast = dynamic_cast<T*>(component)) known->second = reinterpret_cast<std::intptr_t>(cast) - address;
        }
        return known->second == NoCast ? nullptr : reinterpret_cast<T*>(address + known->second);
    }
}

}  // namespace Engine
