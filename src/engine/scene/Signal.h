#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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
    Signal() = default;
    /// A copy shares the listeners of the original as they are now, and both go their own way after.
    Signal(const Signal& other) : _entries(other._entries) {}
    Signal(Signal&& other) noexcept : _entries(other.Take()) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            LetGo();
            _entries = other._entries;
        }
        return *this;
    }
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            LetGo();
            _entries = other.Take();
        }
        return *this;
    }
    ~Signal() { LetGo(); }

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
            return !entry->Removed && entry->Call.Owner() == owner && entry->Method == KeyOf(method);
        });
        if (found != _entries.rend()) (*found)->Drop();
    }

    void RemoveListeners(const Tracked* owner) {
        for (const auto& entry : _entries) {
            if (entry->Call.Owner() == owner) entry->Drop();
        }
    }

    void RemoveAllListeners() {
        for (const auto& entry : _entries) entry->Drop();
    }

    int ListenerCount() const {
        return static_cast<int>(
            std::ranges::count_if(_entries, [](const auto& entry) { return entry->IsListening(); }));
    }

    void Dispatch(Args... args) const {
        // Goes over the listeners there were at the start. A listener added meanwhile comes after them, and none is
        // taken out of the list until no dispatch is left; if a listener destroys the signal, the list stays with the
        // dispatch.
        Pass pass(*this);
        const std::size_t count = _entries.size();
        for (std::size_t index = 0; index < count; ++index) {
            Entry& entry = *(*pass.Over)[index];
            if (!entry.Once) entry.Run(args...);
        }
        for (std::size_t index = 0; index < count; ++index) {
            Entry& entry = *(*pass.Over)[index];
            if (entry.Once && !entry.Removed) std::exchange(entry.Call, nullptr).CallHeld(args...);
        }
    }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Entry {
        Callback<Args...> Call;
        Key Method{};
        bool Once = false;
        /// How many dispatches are inside this listener's call. Meanwhile a removal only marks it, and its function
        /// goes once the call returns.
        int Running = 0;
        bool Removed = false;
        [[no_unique_address]] LiveCount<SignalListener> Count{};

        bool IsListening() const { return !Removed && bool(Call); }

        void Drop() {
            if (Running > 0) {
                Removed = true;
            } else {
                Call = nullptr;
            }
        }

        void Run(Args... args) {
            if (Removed) return;
            // Ends the call even when an exception leaves it.
            struct Returned {
                Entry& Ended;
                ~Returned() {
                    if (--Ended.Running == 0 && Ended.Removed) {
                        Ended.Call = nullptr;
                        Ended.Removed = false;
                    }
                }
            };
            ++Running;
            const Returned returned{*this};
            Call.CallHeld(args...);
        }
    };

    using List = std::vector<std::shared_ptr<Entry>>;

    /// A dispatch going on, the latest one innermost.
    struct Pass {
        explicit Pass(const Signal& signal) : From(&signal), Over(&signal._entries), Outer(signal._passes) {
            signal._passes = this;
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() {
            if (From) From->_passes = Outer;
        }

        /// Null once the signal has let go of this dispatch.
        const Signal* From;
        const List* Over;
        Pass* Outer;
        /// Where the outermost dispatch keeps the list of a signal that let go of it.
        List Kept;
    };

    /// Hands the list to the dispatches going on, which finish with it, and leaves this signal without listeners.
    void LetGo() {
        if (!_passes) return;
        Pass* outermost = _passes;
        while (outermost->Outer) outermost = outermost->Outer;
        outermost->Kept = std::move(_entries);
        _entries.clear();
        for (Pass* pass = _passes; pass; pass = pass->Outer) {
            pass->Over = &outermost->Kept;
            pass->From = nullptr;
        }
        _passes = nullptr;
    }

    /// The listeners, for a signal made from this one by moving.
    List Take() {
        if (!_passes) return std::move(_entries);
        List copy = _entries;
        LetGo();
        return copy;
    }

    template <class Listener>
    static Key KeyOf([[maybe_unused]] const Listener& listener) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Listener>) std::memcpy(key.data(), &listener, sizeof listener);
        return key;
    }

    void Add(Callback<Args...> call, Key method, bool once) {
        if (!_passes) std::erase_if(_entries, [](const auto& kept) { return !kept->IsListening(); });
        _entries.push_back(std::make_shared<Entry>(Entry{std::move(call), method, once}));
    }

    List _entries;
    mutable Pass* _passes = nullptr;
};

}  // namespace Engine
