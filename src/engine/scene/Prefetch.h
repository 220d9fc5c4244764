#pragma once

#include <cstddef>

namespace Engine {

/// How many places ahead a pass over scattered objects asks for them.
inline constexpr std::size_t PrefetchAhead = 8;

/// Asks for the first `bytes` of `*item` ahead of their use. Objects and components lie all over the heap, and a pass
/// over thousands of them waits on memory more than it computes; asking a few places ahead lets the loads overlap.
template <class T>
void Prefetch(const T* item, std::size_t bytes = sizeof(T)) {
    constexpr std::size_t CacheLine = 64;
    const auto* start = reinterpret_cast<const char*>(item);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) __builtin_prefetch(start + offset);
    // The item need not begin on a line of its own.
    if (bytes > 1) __builtin_prefetch(start + bytes - 1);
}

}  // namespace Engine
