#pragma once

#include <memory>

namespace Engine {

namespace Detail {

template <class T>
inline std::unique_ptr<T> state;

void OnStateReset(void (*reset)());

}  // namespace Detail

/// The one `T` of the running game, made on first use. Everything that would otherwise be a static variable lives
/// here, so that the next game in the same process starts clean.
template <class T>
T& State() {
    auto& state = Detail::state<T>;
    if (!state) [[unlikely]] {
        state = std::make_unique<T>();
        Detail::OnStateReset([] { Detail::state<T>.reset(); });
    }
    return *state;
}

/// Destroys all state, the newest first.
void ResetState();

}  // namespace Engine
