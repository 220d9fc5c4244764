#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        if constexpr (std::is_invocable_v<decltype(Release), T*>) {
            Release(handle);
        } else {
            Release(&handle);
        }
    }
};

/// Owns something that a C library made, and frees it with `Release`, which takes either the pointer or its address.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace Engine
