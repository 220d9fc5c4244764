#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/LiveCount.h"

namespace Engine {

/// What every signal's listeners are counted as.
class SignalListener;

/// Calls its listeners in the order added, then its once-listeners. A listener goes with its owner; one added twice is
/// called twice; one added during a dispatch is first called at the next.
template <class... Args>
class Signal {
public:
    /// `listener` is a member function of `owner`, or a lambda.
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        Add({owner, listener}, KeyOf(listener), false);
    }
    void AddListener(Callback<Args...> listener) { Add(std::move(listener), {}, false); }

    template <class Owner, class Listener>
    void AddOnce(Owner* owner, Listener listener) {
        Add({owner, listener}, KeyOf(listener), true);
    }

    /// Takes back the latest addition of that member function.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(const Tracked* owner, Method method) {
        const auto found = std::find_if(_entries.rbegin(), _entries.rend(), [&](const auto& entry) {
            return entry->Call.Owner() == owner && entry->Method == KeyOf(method);
        });
        if (found != _entries.rend()) (*found)->Call = nullptr;
    }

    void RemoveListeners(const Tracked* owner) {
        for (const auto& entry : _entries) {
            if (entry->Call.Owner() == owner) entry->Call = nullptr;
        }
    }

    void RemoveAllListeners() {
        for (const auto& entry : _entries) entry->Call = nullptr;
    }

    int ListenerCount() const {
        return static_cast<int>(std::ranges::count_if(_entries, [](const auto& entry) { return bool(entry->Call); }));
    }

    void Dispatch(Args... args) const {
        // Works on a copy of the list, since a listener may change the signal or destroy it.
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (!entry->Once) entry->Call(args...);
        }
        for (const auto& entry : entries) {
            if (entry->Once) std::exchange(entry->Call, nullptr)(args...);
        }
    }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Entry {
        Callback<Args...> Call;
        Key Method{};
        bool Once = false;
        [[no_unique_address]] LiveCount<SignalListener> Count{};
    };

    template <class Listener>
    static Key KeyOf([[maybe_unused]] const Listener& listener) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Listener>) std::memcpy(key.data(), &listener, sizeof listener);
        return key;
    }

    void Add(Callback<Args...> call, Key method, bool once) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->Call; });
        _entries.push_back(std::make_shared<Entry>(Entry{std::move(call), method, once}));
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Engine
