#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace Engine {

/// Logs an exception that escaped game code, with its owner's path. A player's build then goes on with the frame; a
/// development build stops the game there, so that the fault is seen where it happened. Call it inside the handler.
void LogEscaped(const Tracked* owner, const std::exception& error);
/// Whether an escaped exception stops the game: in development builds, unless told otherwise.
void StopOnEscaped(bool stop);

/// Runs game code. An exception that escapes it is logged with the owner's path, and the frame goes on (see
/// `LogEscaped` for a development build).
template <class Function>
void Guarded(Ref<const Tracked> owner, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogEscaped(owner.Get(), error);
    }
}

/// A function that does nothing once its owner is destroyed: `{this, &Gun::MakeShot}` or `{this, [this] { ... }}`.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Tracked* owner, Function function) : _owner(owner), _function(std::move(function)), _owned(true) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, Function([owner, method](Args... args) { (owner->*method)(args...); })) {}

    /// For a function that captures nothing that can be destroyed.
    static Callback Unowned(Function function) {
        Callback callback;
        callback._function = std::move(function);
        return callback;
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return _function && !IsOrphaned(); }
    bool IsOrphaned() const { return _owned && !_owner; }
    Ref<const Tracked> Owner() const { return _owner; }

    void operator()(Args... args) const {
        // Runs a copy, since the function may replace or destroy this callback.
        if (*this) Guarded(_owner, [&, function = _function] { function(args...); });
    }

    /// Calls without copying, for a holder that keeps this callback alive and unchanged until the call returns.
    void CallHeld(Args... args) const {
        if (*this) Guarded(_owner, [&] { _function(args...); });
    }

private:
    Ref<const Tracked> _owner;
    Function _function;
    bool _owned = false;
};

}  // namespace Engine
